/*
 * Checks which addresses the buttons and links of the parents' pages open. The tests press them
 * and compare the device's list of opened addresses, in order, for built-in texts, service texts
 * and the three store flavours. Others cover the short lock after a tap and the rating button,
 * which needs the address from the shelf's list and otherwise raises an alert.
 */
#include "engine/device/alerts.h"
#include "parents_test.h"
#include "shelf/shelf_data.h"

using namespace engine;
using namespace testing;

namespace {

using ParentsLinksTest = ParentsTest;

TEST_F(ParentsLinksTest, EachFlavourOpensItsOwnAddresses) {
  const struct {
    Store store;
    std::string domain, moreGames;
  } flavours[] = {{Store::Google, "net", "market://search?q=pub:Vantoro"},
                  {Store::Amazon, "com", "amzn://apps/android?s=Vantoro"},
                  {Store::Ios, "net", "https://vantoro.example.net"}};
  for (const auto& [store, domain, moreGames] : flavours) {
    settings.store = store;
    Visit();
    for (const char* name : {"promo-button", "privacy-policy", "terms-of-use", "contact-us"}) Press(Named(name));
    Open("About us");
    Press(Named("callout-button"));
    PressLink(Named("about-paragraph"), "privacy");

    const std::string site = "https://vantoro.example." + domain;
    const std::string mail =
        fmt::format("mailto:support@vantoro.example.{}?subject=Picture%20book%20build%20{}%20Feedback", domain,
                    settings.buildNumber);
    // The order follows the presses: four on the home page, then the callout button and the
    // paragraph's link on About us.
    EXPECT_THAT(Opened(), ElementsAre(moreGames, site + "/privacy-policy/", site + "/terms-of-use", mail, site,
                                      site + "/privacy-policy/"));
  }
}

TEST_F(ParentsLinksTest, RemoteButtonsAndLinksOpenOnEachFlavour) {
  UseService();
  for (const auto& [store, domain] : {std::pair{Store::Google, "net"}, {Store::Amazon, "com"}, {Store::Ios, "net"}}) {
    settings.store = store;
    Visit();
    Press(Named("promo-icon-button"));
    Press(Named("promo-button"));
    Open("About us");
    // The document writes both sites with "net". For Amazon the ids are looked up with "com", and
    // the blog is expected to open there too, while the friends' site still opens as "net".
    const std::string blog = fmt::format("https://vantoro.example.{}/blog", domain);
    for (const std::string& id : {blog, fmt::format("https://friends.example.{}", domain), std::string("terms")}) {
      PressLink(Named("about-paragraph"), id);
    }
    EXPECT_THAT(Opened(), ElementsAre("https://example.org/paint", "https://example.org/count", blog,
                                      "https://friends.example.net", EndsWith("/terms-of-use")));
    EXPECT_THAT(Named("about-paragraph").Get<Text>().text, Not(HasSubstr("<alpha")));
  }
}

TEST_F(ParentsLinksTest, ALinkIsLockedForASecondEvenIfItsPageIsHiddenMeanwhile) {
  Visit();
  Open("Settings");
  Press(Named("privacy-policy"));
  // Press has waited half a second since its tap, so this one falls within the lock and must open
  // nothing.
  Tap(Named("privacy-policy"));
  Tap(Named("FAQ"));
  // The lock must run out while Settings is hidden; otherwise the press after returning would be
  // ignored.
  StepSeconds(1);
  EXPECT_EQ(Opened().size(), 1u);

  Open("Settings");
  Press(Named("privacy-policy"));
  EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(ParentsLinksTest, RatingOpensTheStorePageThatTheShelfListsForThisApp) {
  UseService();
  // The metadata points to apps.json, whose bundleId has to match this app for its address to be
  // used.
  server.Answer("/shelf/v3/android/metadata.en.json",
                fmt::format(R"({{"md5": "1", "root": "{}", "data": "{}"}})", server.Url("/shelf"),
                            server.Url("/shelf/apps.json")));
  server.Answer("/shelf/apps.json", R"({"apps": [{"bundleId": "com.vantoro.picture.book", "icon": "i.png",
      "banner": "b.png", "url": "https://example.org/store/picture-book"}]})");
  Visit();
  // Pressing before the list has arrived would find no address and show the alert of the next
  // test.
  ASSERT_TRUE(AwaitNetwork([] { return !EngineUtils::Shelf::ShelfData::cloneApps->empty(); }));
  Press(Named("rate-us"));
  EXPECT_THAT(Opened(), ElementsAre("https://example.org/store/picture-book"));
  EXPECT_FALSE(Alerts::Current());
}

TEST_F(ParentsLinksTest, RatingWithoutAStoreAddressShowsAnAlert) {
  Visit();
  Press(Named("rate-us"));
  ASSERT_TRUE(Alerts::Current());
  EXPECT_EQ(Alerts::Current()->title, "No internet connection.");
  EXPECT_THAT(Opened(), IsEmpty());
}

}  // namespace

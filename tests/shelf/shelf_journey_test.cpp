/*
 * Walks through the shelf as a player would: the button slides in on the menu, a gate guards the
 * shelf, cards lead to a store or an installed app, and closing returns to the menu. Cards are
 * read from the screen as a string of letters, which shows both choice and order. Stored scores
 * carry over from visit to visit, so the tests depend on the exact number of visits and taps.
 * Publishing and installing come before the start, and the helpers wait for complete data before
 * they open a page.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/store/prefs.h"
#include "shelf/shelf_canvas_controller.h"
#include "shelf/shelf_item.h"
#include "shelf_fixture.h"
#include "support/gate_solver.h"
#include "support/picture_header.h"
#include "support/shots.h"

using namespace engine;
using namespace EngineUtils::Shelf;
using testing::ElementsAre;

namespace {

class ShelfJourney : public ShelfTest {
 protected:
  static RectTransform& ShelfButton() { return Named("shelf-button").Rect(); }
  // In view means that the top edge of the button has risen above the shelf's own position. The
  // small margin keeps a button resting just on that line from counting.
  static bool IsButtonInView() { return ShelfButton().WorldRect().max.y > Named("shelf").Position().y + 0.01f; }

  void AwaitButton() {
    ASSERT_TRUE(AwaitData());
    // Zero is the resting place at the end of the slide; before it the position is negative.
    ASSERT_TRUE(StepUntil([] { return ShelfButton().anchoredPosition.y == 0; }));
    StepSeconds(1);
  }

  void OpenShelf() {
    AwaitButton();
    Tap(ShelfButton());
    GateSolver(*app).Solve();
    ASSERT_TRUE(Reach("ShelfScene"));
  }

  void OpenParentsPage() {
    ASSERT_TRUE(AwaitData());
    // Loads the page directly, so no gate has to be solved on the way.
    Scenes::Load("ShelfForParents");
    ASSERT_TRUE(Reach("ShelfForParents"));
  }

  void Close() {
    Tap(Named("close"));
    ASSERT_TRUE(Reach("MainMenu_Remaster"));
  }

  // The letters of the apps on the screen, in order.
  static std::string Shown() {
    // A card without an id, such as a banner that was never filled, shows as "-", so it keeps its
    // place in the string.
    std::string letters;
    for (const ShelfItem* item : Scenes::FindAll<ShelfItem>())
      letters += item->bundleId.empty() ? '-' : item->bundleId.back();
    return letters;
  }

  // The string and the list of items have the same order, so a position in one serves for the
  // other. The app has to be on the screen, or the search gives no valid index.
  static Object& ActionOf(char app) { return *Scenes::FindAll<ShelfItem>().at(Shown().find(app))->getNowButton; }
  static Text& LabelOf(char app) { return ActionOf(app).FindChild("Text")->Get<Text>(); }

  static std::vector<int> Scores() {
    std::vector<int> scores;
    // The order is that of the letters and not that of the screen, so each expected number can be
    // matched to its app.
    for (const char app : {'a', 'b', 'c', 'd'}) scores.push_back(Prefs::GetInt("score_" + Id(app)));
    return scores;
  }
};

TEST_F(ShelfJourney, TheButtonSlidesInOnceTheDataIsWholeAndHidesOnTheWayToTheGallery) {
  Publish("ab");
  server.Break("b-icon", LoopbackServer::Fault::NotFound);
  Start();
  // More than three requests mean that the icon has failed repeatedly, and the button has to stay
  // hidden all that time.
  ASSERT_TRUE(AwaitNetwork([&] { return Asked("b-icon") > 3; }));
  EXPECT_FALSE(IsButtonInView());

  server.Release();
  ASSERT_TRUE(AwaitNetwork(IsButtonInView));
  // Still below its resting place, so the slide is caught while it is under way, and the sound
  // goes with the slide.
  EXPECT_LT(ShelfButton().anchoredPosition.y, 0);
  EXPECT_TRUE(IsHeard("badge"));
  AwaitButton();
  EXPECT_EQ(ShelfCanvasController::instance->image->sprite.name, Id('a') + "-icon");

  Tap(Screen::Size() / 2.f);
  EXPECT_TRUE(StepUntil([] { return !IsButtonInView(); }, 0.6f));
}

TEST_F(ShelfJourney, ClosesAndAnInstallChangeTheOrder) {
  Publish("abcd");
  Install("bd");
  Start();
  for (int visit = 0; visit < 3; ++visit) {
    OpenShelf();
    EXPECT_EQ(Shown(), "ac");
    Tap(Named("close"));
    // Going back right after the tap must not count as a second close or leave the menu.
    PressBack();
    ASSERT_TRUE(Reach("MainMenu_Remaster"));
  }
  // "a" has dropped below "c", 992 against 993, which is why the next visit shows "ca". The
  // installed apps lie far below zero and are not shown.
  EXPECT_THAT(Scores(), ElementsAre(992, -10004, 993, -10009));
  OpenShelf();
  EXPECT_EQ(Shown(), "ca");

  // Installed while the shelf is open, "c" counts as installed at the next opening. It falls in
  // between the others at -10009 and "d" moves down to -10014, so the installed apps stay five
  // apart.
  Install("c");
  PressBack();
  ASSERT_TRUE(Reach("MainMenu_Remaster"));
  OpenShelf();
  EXPECT_EQ(Shown(), "a");
  EXPECT_THAT(Scores(), ElementsAre(995, -10004, -10009, -10014));
}

TEST_F(ShelfJourney, GetNowAndOpenReachTheDeviceAndASecondStartUsesTheCache) {
  Publish("abcd");
  Install("bd");
  Start();
  OpenShelf();
  std::vector<int> positions;
  ShelfItem::OnGetNowButtonClicked->Add(Named("close"), [&](std::string, int place) { positions.push_back(place); });
  EXPECT_EQ(LabelOf('c').text, "Get now");
  Tap(ActionOf('c'));
  // The second tap follows at once and must have no effect: one address is opened and one click
  // reported. The place counts from one, so "c" in "ac" is at 2.
  Tap(ActionOf('c'));
  EXPECT_THAT(Device::Current().Opened(), ElementsAre("market://details?id=com.example.c"));
  EXPECT_THAT(positions, ElementsAre(2));
  Close();
  // The tap has cost "c" more than the visit cost "a", which leaves it at 987 against 998.
  EXPECT_THAT(Scores(), ElementsAre(998, -10001, 987, -10006));

  Start();
  OpenParentsPage();
  // Four apps with two pictures each make eight requests, so the second start has added none.
  EXPECT_EQ(Asked("com.example"), 8);
  // The parents' page also lists the installed apps, after the others. They are opened by their id
  // instead of a store address.
  EXPECT_EQ(Shown(), "acbd");
  EXPECT_EQ(LabelOf('b').text, "Open");
  Tap(ActionOf('b'));
  // After a little more than a second a tap counts again, unlike the quick second tap above.
  StepSeconds(1.1f);
  Tap(ActionOf('b'));
  EXPECT_THAT(Device::Current().Opened(), ElementsAre(Id('b'), Id('b')));
  Close();
}

TEST_F(ShelfJourney, PicturesThatDoNotDecodeCostOnlyTheirCards) {
  Publish("abc");
  // A page served in place of a picture still ends the download, so the shelf opens. "a" leaves
  // the big banner empty, "b" gets no card and "c" is unharmed.
  server.Break("a-banner", LoopbackServer::Fault::HtmlPage);
  server.Break("b-icon", LoopbackServer::Fault::HtmlPage);
  Start();
  OpenShelf();
  EXPECT_EQ(Shown(), "-c");
  KeepShot("shelf-without-banner");
  Close();
}

// A hundred and fifty apps, of which only every tenth has an icon small enough to be worth its memory.
TEST_F(ShelfJourney, AShelfOfHugeIconsShowsThoseThatFitAndTheRestCostNothing) {
  constexpr int kApps = 150, kHugeSide = 4096;
  // Making the entry also serves its pictures, and all the apps then share this one banner.
  const std::string banner = App('a')["banner"].AsString();
  // The size in the header is enough to refuse a picture. Decoded at four bytes a pixel, each of
  // these would take 64 MiB.
  const std::string huge = PictureHeaderOnly(kHugeSide, kHugeSide), icon = Bitmap(256, 256).EncodePng();
  Json::Array entries;
  for (int i = 0; i < kApps; ++i) {
    const std::string id = fmt::format("com.example.app{}", i);
    server.Answer("/files/" + id + "-icon.png", i % 10 == 0 ? icon : huge);
    // The falling scores keep the apps in the order in which they are listed, so app0 gets the big
    // banner.
    entries.push_back(
        Json::Object{{"bundleId", id}, {"icon", id + "-icon.png"}, {"banner", banner}, {"score", kApps - i}});
  }
  Publish(entries);
  Start();
  OpenShelf();
  const int listed = int(ContentJson::kMaxApps);
  // The list is cut at its limit before the icons are judged. The sums hold while that limit is a
  // multiple of ten: of 105 apps eleven would have a small icon, but the division gives ten.
  EXPECT_EQ(Logged("is not shown: it is 4096x4096, more pixels than a square of 2048"), listed - listed / 10);
  // The big banner, and every tenth app after it.
  EXPECT_EQ(Scenes::FindAll<ShelfItem>().size(), size_t(listed / 10));
  EXPECT_EQ(Named("big-banner").Get<ShelfItem>().bundleId, "com.example.app0");
  Close();
}

TEST_F(ShelfJourney, WithoutAServiceTheButtonStaysAwayAndThePageIsEmpty) {
  settings.services.clear();
  Start("ShelfForParents");
  EXPECT_EQ(Shown(), "-");
  Close();
  // Longer than the first two waits of a retry, which end after 2 and 6 seconds, so one that was
  // wrongly started would show in the log.
  StepSeconds(7);
  EXPECT_FALSE(IsButtonInView());
  EXPECT_EQ(Logged("Retrying"), 0);
}

TEST_F(ShelfJourney, EachScreenGetsItsLayoutAndEachLanguageItsTexts) {
  struct Case {
    std::string name;
    int width, height;
    const char* locale;
    const char* label;
    float cardWidth;
    bool visualOrder = false;
  };
  // The right-to-left labels are written in the order in which they are drawn, as the flag says,
  // so they read backwards here. Only the upright screen gets the wide card.
  const Case cases[] = {
      {"phone", 2400, 1080, "en-US", "Get now", 507},
      {"short-phone", 1920, 1080, "ar", "نﻻﺍ ﻞﺼﺣﺍ", 507, true},
      {"wide-tablet", 1728, 1080, "he", "לבקל", 507, true},
      {"tablet", 1440, 1080, "de-DE", "Erhalten", 507},
      {"upright", 1080, 2200, "th", "รับ", 920},
  };
  // There is only the English document, so the other languages fall back to it.
  Publish("abcdefghijkl");
  Install("d");
  for (const Case& screen : cases) {
    SCOPED_TRACE(screen.name);
    // Size and locale have to be set before the start, which builds the layout and the texts from
    // them.
    settings.width = screen.width;
    settings.height = screen.height;
    settings.locale = screen.locale;
    Start();
    AwaitButton();
    KeepShot("shelf-button-" + screen.name);
    OpenShelf();
    KeepShot("shelf-" + screen.name);
    EXPECT_EQ(Named("shelf-item").Rect().Width(), screen.cardWidth);
    EXPECT_EQ(LabelOf('c').text, screen.label);
    EXPECT_EQ(LabelOf('c').visualOrder, screen.visualOrder);
    EXPECT_EQ(LabelOf('c').font.typeface == Typeface::LoopedThai, screen.name == "upright");

    // Five long swipes upwards bring the end of the list into view, where "l" stands with the
    // lowest score.
    for (int swipe = 0; swipe < 5; ++swipe) Drag(Screen::Size() * Vec2(0.6f, 0.1f), Screen::Size() * Vec2(0.6f, 0.7f));
    StepSeconds(2);
    // The button has to be the object hit at its own position, so nothing may cover the last card
    // once the scrolling has settled.
    EXPECT_EQ(ObjectAt(ActionOf('l')), &ActionOf('l'));
    OpenParentsPage();
    KeepShot("shelf-parents-" + screen.name);
  }
}

}  // namespace

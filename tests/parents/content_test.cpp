/*
 * Visits the parents' area against a local server and checks what is requested, what is kept in
 * the cache and what the pages show. A visit reads the meta document first; its hash decides
 * whether the data document is needed, and pictures are fetched if the cache lacks them. The new
 * hash is stored only when all of this has arrived, so a failed update leaves the earlier state in
 * force. NewRequests gives what came since its last call, so tests call it once just to discard
 * what is past.
 */
#include "engine/device/scripted_device.h"
#include "engine/store/files.h"
#include "parents/pages/page_filler.h"
#include "parents_test.h"
#include "toolkit/app_player_prefs.h"
#include "toolkit/swipeable_gallery.h"

using namespace engine;
using namespace testing;
using namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage;
using VantoroUtils::VTToolkitUtilities::AppUtils::Engine::SwipeableGallery;

namespace {

class ParentsContentTest : public ParentsTest {
 protected:
  ParentsContentTest() { UseService(); }

  static std::string CommittedHash() { return AppPlayerPrefs::GetString(AppSection::Parental, AppStorageKey::Meta); }
  static files::Path Cached(const char* name) { return files::AppDataFolder() / "parental" / name; }

  // The widths of the pictures of each shown gallery, without the copies at its ends.
  static std::vector<std::vector<int>> GalleryWidths() {
    std::vector<std::vector<int>> all;
    for (const auto* gallery : Scenes::FindAll<SwipeableGallery>()) {
      auto& widths = all.emplace_back();
      // The first and last images are the copies. Writing i + 1 < size avoids size - 1, which
      // would wrap round to a huge number for an empty gallery.
      for (size_t i = 1; i + 1 < gallery->_images.size(); ++i) widths.push_back(int(gallery->_images[i].Size().x));
    }
    return all;
  }

  void ExpectWholeContent(const std::string& aboutTitle = "Our studio") {
    // Needs the first page in view and leaves the FAQ open, so another visit has to come before
    // the next call.
    EXPECT_TRUE(Shows("Get Paint") && Shows("Get Count"));
    EXPECT_THAT(GalleryWidths(), ElementsAre(ElementsAre(560, 300), ElementsAre(560)));
    EXPECT_EQ(Named("img/icon.png").Get<Image>().sprite.Size().x, 64);
    Open("About us");
    EXPECT_TRUE(Shows(aboutTitle));
    EXPECT_EQ(Named("about-picture").Get<Image>().sprite.Size().x, 600);
    Open("FAQ");
    EXPECT_TRUE(Shows("Is it fun?"));
    EXPECT_FALSE(Shows("How do I get updates?"));
  }
};

TEST_F(ParentsContentTest, TheFirstVisitFetchesEverythingAndTheNextOnlyTheMetaDocument) {
  Visit();
  // The pictures may arrive in any order, so only the set of requests is compared.
  EXPECT_THAT(NewRequests(),
              UnorderedElementsAre(kMetaPath, "/parents/data.json", "/parents/img/team.png", "/parents/img/a.png",
                                   "/parents/img/banana.png", "/parents/img/icon.png"));
  EXPECT_EQ(CommittedHash(), "v1");
  EXPECT_EQ(files::Read(Cached("data.json")), Document());
  // The cache appends .png to the picture's own name, hence the doubled ending.
  EXPECT_TRUE(files::Exists(Cached("a.png.png")));
  ExpectWholeContent();

  Visit();
  EXPECT_THAT(NewRequests(), ElementsAre(kMetaPath));
  ExpectWholeContent();
}

TEST_F(ParentsContentTest, AnUpdateOfTheTextsFetchesNoPicture) {
  Visit();
  NewRequests();
  Publish("v2", Document("Our new studio"));
  Visit();
  EXPECT_THAT(NewRequests(), ElementsAre(kMetaPath, "/parents/data.json"));
  EXPECT_EQ(CommittedHash(), "v2");
  ExpectWholeContent("Our new studio");
}

TEST_F(ParentsContentTest, AFailedPictureHoldsTheCommitBackAndIsFetchedOnTheNextVisit) {
  server.Break("banana", LoopbackServer::Fault::NotFound);
  Start("ForParents");
  ASSERT_TRUE(
      AwaitNetwork([&] { return Logged("GET Texture response") == 3 && server.Requests("GET", "banana").size(); }));
  // The preloader must give way even though one picture is missing.
  EXPECT_TRUE(StepUntil([] { return !IsShown("preloader"); }, 11));
  EXPECT_EQ(CommittedHash(), "");
  EXPECT_FALSE(files::Exists(Cached("data.json")));

  server.Release();
  NewRequests();
  Visit();
  // The data document is fetched again because it was not committed, but the three pictures that
  // did arrive are taken from the cache.
  EXPECT_THAT(NewRequests(), ElementsAre(kMetaPath, "/parents/data.json", "/parents/img/banana.png"));
  EXPECT_EQ(CommittedHash(), "v1");
  ExpectWholeContent();
}

TEST_F(ParentsContentTest, OfflineTheCachedContentShows) {
  Visit();
  NewRequests();
  Restart();
  // Set between restart and launch, so the game is offline from its first step.
  ScriptedDevice::Current().online = false;
  LaunchGame();
  ASSERT_TRUE(Reach("ForParents"));
  StepSeconds(0.5f);
  EXPECT_FALSE(IsShown("preloader"));
  EXPECT_THAT(NewRequests(), IsEmpty());
  ExpectWholeContent();
}

TEST_F(ParentsContentTest, AnUnusableDocumentIsNeverCommittedAndTheCacheShows) {
  Visit();
  // A meta document that names its own address as the data document. The doubled braces are
  // literal ones for the formatter.
  const std::string selfReference =
      fmt::format(R"({{"md5": "v2", "root": "{0}", "data": "{0}"}})", server.Url(kMetaPath));
  const std::pair<const char*, std::string> spoilt[] = {
      {"/parents/data.json", "<html>Please log in</html>"},
      {"/parents/data.json", R"({"homepage": {}, "cross-promotion": []})"},
      {kMetaPath, R"({"md5": "v2", "root": "https://example.org", "data": "file:///etc/passwd"})"},
      {kMetaPath, selfReference},
  };
  for (const auto& [path, body] : spoilt) {
    SCOPED_TRACE(body);
    // Restores good documents before one of them is spoilt, so each round has a single fault. The
    // hash v2 differs from the stored v1 and so calls for an update.
    Publish("v2", Document());
    server.Answer(path, body);
    const std::string refusal = "is unusable: ";
    // The log grows over the rounds, so the checks compare with the count before the visit.
    const int before = Logged(refusal), beforeWithAddress = Logged(server.Url(path) + ")");
    Visit();
    EXPECT_EQ(Logged(refusal), before + 1);
    EXPECT_EQ(Logged(server.Url(path) + ")"), beforeWithAddress + 1) << "the refusal names the document it refuses";
    EXPECT_EQ(CommittedHash(), "v1");
    EXPECT_EQ(files::Read(Cached("data.json")), Document());
    EXPECT_TRUE(Shows("Get Paint"));
  }
}

TEST_F(ParentsContentTest, WhatIsLostFromTheCacheIsFetchedAgain) {
  Visit();
  NewRequests();
  files::Write(Cached("a.png.png"), "damaged");
  Visit();
  // The hash is unchanged, so the data document is not asked for; only the unreadable picture is
  // replaced.
  EXPECT_THAT(NewRequests(), ElementsAre(kMetaPath, "/parents/img/a.png"));
  ExpectWholeContent();

  // With the whole folder gone, the next visit must still show a page, and the one after it the
  // full content.
  files::EmptyFolder(files::AppDataFolder());
  Visit();
  EXPECT_TRUE(Shows("Join the dots"));
  Visit();
  ExpectWholeContent();
}

TEST(PageFillerTest, ExtractsOnlyWellFormedWebLinks) {
  EXPECT_THAT(PageFiller::ExtractUrls(R"(<link="https://a">a</link> <link="privacy">b</link> <link="http://">
      <link="ftp://c"> <link="http://d" x> <link="https://a"><link="http://e)"),
              ElementsAre("https://a", "https://a"));
}

}  // namespace

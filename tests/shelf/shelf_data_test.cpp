/*
 * Checks how the shelf's data gets from the service into the game: a small meta document names a
 * hash and the address of the content, the content lists the apps, and their pictures follow.
 * Files are cached on disk and serve later starts while the hash stays the same and they can still
 * be read. Failed steps are tried again with growing waits. The tests that fetch publish content
 * first, start the fetch and wait until the data is complete. The documents and the reduction of
 * pictures are also tested directly, without a fetch.
 */
#include "shelf/shelf_data.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/device/scripted_device.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"
#include "shelf/shelf_pictures.h"
#include "shelf_fixture.h"

using namespace engine;
using namespace EngineUtils::Shelf;
using Fault = LoopbackServer::Fault;
using testing::DoubleNear;
using testing::Pointwise;

namespace {

// The last letters of the ids.
std::string Letters(const ShelfData::Apps& apps) {
  // Adds one letter for each app in the order of the list, so a single comparison checks both the
  // choice and the order.
  std::string letters;
  for (const auto& app : apps) letters += app->bundleId.back();
  return letters;
}

TEST_F(ShelfTest, TheMetaAddressFollowsLanguageAndStore) {
  // Codes are mapped, not just shortened: Chinese regions become scripts, "he" and "tl" get other
  // codes, "fr-CA" loses its region and "pt-BR" keeps it.
  const std::pair<const char*, const char*> codes[] = {{"zh-CN", "zh-Hans"}, {"zh-HK", "zh-Hant"}, {"fr-CA", "fr"},
                                                       {"he", "iw"},         {"tl", "fil"},        {"pt-BR", "pt-BR"}};
  for (const auto& [code, served] : codes) {
    EXPECT_EQ(ShelfData::GetShelfUrl(code), server.Url(fmt::format("/shelf/v3/android/metadata.{}.json", served)));
  }
  settings.store = Store::Amazon;
  // The store is part of the address, and the new setting takes effect with a restart.
  Restart();
  EXPECT_EQ(ShelfData::GetShelfUrl(""), server.Url("/shelf/v3/amazon/metadata.en.json"));
}

TEST_F(ShelfTest, TheCacheServesUntilTheHashChanges) {
  Publish("ab");
  for (int start = 0; start < 2; ++start) {
    StartFetch();
    ASSERT_TRUE(AwaitData());
  }
  EXPECT_EQ(Asked(kContent), 1);
  // Two apps with an icon and a banner each make four requests, all from the first start. The
  // badge is fetched at both starts.
  EXPECT_EQ(Asked("com.example"), 4);
  EXPECT_EQ(Asked("badge"), 2);

  server.Answer(kEnglishMeta, Meta("second"));
  Publish("abc");
  StartFetch();
  ASSERT_TRUE(AwaitData());
  EXPECT_EQ(Letters(*ShelfData::apps), "abc");
  // The new hash brings a new content document, but of the pictures only the two of "c" are
  // missing, so 4 + 2 = 6.
  EXPECT_EQ(Asked("com.example"), 6);
  // The preference still holds the hash of the first fetch after the content has changed.
  EXPECT_EQ(Prefs::GetString("shelf-hash"), "first");
}

TEST_F(ShelfTest, DamagedCacheFilesAreFetchedAgain) {
  Publish("ab");
  StartFetch();
  ASSERT_TRUE(AwaitData());
  const auto icon = ShelfData::GetShelfFilePath(Id('b') + "-icon.png");
  // The hash has not changed, so nothing but a look into the files themselves can reveal that they
  // are damaged.
  files::Write(ShelfData::GetShelfFilePath("content.json"), "<html>");
  files::Write(icon, "<html>");
  StartFetch();
  ASSERT_TRUE(AwaitData());
  EXPECT_EQ(Letters(*ShelfData::apps), "ab");
  EXPECT_TRUE(HoldsPicture(icon));
}

TEST_F(ShelfTest, EveryStepRetriesAtItsPaceUntilTheServiceRecovers) {
  const std::pair<const char*, Fault> troubles[] = {
      {"metadata", Fault::NotFound}, {"metadata", Fault::CutBody}, {"content", Fault::ServerError},
      {"content", Fault::HtmlPage},  {"badge", Fault::NotFound},   {"b-icon", Fault::CutBody},
  };
  Publish("ab");
  for (const auto& trouble : troubles) {
    const std::string path = trouble.first;
    SCOPED_TRACE(path);
    // Without this the rounds after the first would find their files in the cache and never reach
    // the step that is broken.
    files::EmptyFolder(files::AppDataFolder());
    server.Break(path, trouble.second);
    // The server counts requests over all rounds, and "metadata" and "content" occur twice, so the
    // count starts from here.
    const int before = Asked(path);
    StartFetch();
    // Three requests have two waits between them, which is why at least four seconds must have
    // passed.
    ASSERT_TRUE(AwaitNetwork([&] { return Asked(path) >= before + 3; }));
    EXPECT_GE(Time::Now(), 4);
    EXPECT_FALSE(*ShelfData::isAllShelfItemsDownloaded);
    // A faulty answer must not be written to the cache, where a later start would find it.
    if (path == "content") EXPECT_FALSE(files::Exists(ShelfData::GetShelfFilePath("content.json")));
    server.Release();
    EXPECT_TRUE(AwaitData());
  }
}

TEST_F(ShelfTest, AMissingDocumentIsAskedForLessAndLessOftenUntilAnAnswerStartsThePaceAgain) {
  Publish("ab");
  server.Break(kContent, Fault::NotFound);
  StartFetch();
  // A request for the document is logged as it is sent, and its failure as it is handled.
  ASSERT_TRUE(AwaitNetworkWithClockStill([this] { return Logged("GetShelfFilePath") == 1; }));
  // The second function tells when each request sent so far has failed, so none is under way when
  // a time is taken. The wait after 510 is 512 seconds and leads to 1022; the next would be 1024
  // but is held at 600, which gives 1622 and 2222.
  const auto asked =
      TimesOfCounts([this] { return Asked(kContent); },
                    [this] { return Logged("GetShelfFilePath") == Logged("content.json: Error"); }, 2300);
  // The waits double from 2 s until they reach ten minutes, and stay there.
  EXPECT_THAT(asked,
              Pointwise(DoubleNear(kFrame), std::vector<double>{0, 2, 6, 14, 30, 62, 126, 254, 510, 1022, 1622, 2222}));

  server.Release();
  // The document had reached waits of ten minutes. The icon fails after the document has been
  // answered and has to begin at two seconds again.
  server.Break("b-icon", Fault::NotFound);
  // Each retry of the icon is logged as it is sent, and each failure as it is handled. The times count from the first.
  const auto failed = [this] { return Logged("Error while downloading texture"); };
  ASSERT_TRUE(AwaitNetwork([&] { return failed() == 1; }));
  const std::string retried = "Retrying: DownloadImageAndSave(" + Id('b') + "-icon.png)";
  // The first attempt is not logged as a retry, so a settled state has one failure more than
  // retries. Waits of 2, 4 and 8 seconds give retries at 2, 6 and 14.
  const auto retries =
      TimesOfCounts([&] { return Logged(retried); }, [&] { return failed() == Logged(retried) + 1; }, 15);
  EXPECT_THAT(retries, Pointwise(DoubleNear(kFrame), std::vector<double>{2, 6, 14}));
}

TEST_F(ShelfTest, TheFetchWaitsForTheNetwork) {
  // The second entry gets this game's own id, but its address is still built from the letter, so
  // the store address expected at the end can have come only from that entry.
  Publish({App('a'), App('b', {{"bundleId", settings.applicationId}})});
  StartFetch();
  ScriptedDevice::Current().online = false;
  StepSeconds(5);
  // Not even the meta document may have been taken in while the device is offline.
  EXPECT_FALSE(ShelfData::HasShelfHash());
  EXPECT_EQ(ShelfData::_instance->GetCurrentAppStoreUrl(), "");
  ScriptedDevice::Current().online = true;
  ASSERT_TRUE(AwaitData());
  EXPECT_EQ(ShelfData::_instance->GetCurrentAppStoreUrl(), "https://example.com/com.example.b");
}

TEST_F(ShelfTest, TheRotationLeavesOutThisAppAndOtherCountriesAndReversesTies) {
  // These entries carry no score, so "a", "c" and "e" tie and come out in reverse order. "b" is
  // listed for another country alone, "c" for this one too, and "d" is this game.
  Publish({App('a'), App('b', {{"countries", Json::Array{"GB"}}}), App('c', {{"countries", Json::Array{"GB", "US"}}}),
           App('d', {{"bundleId", settings.applicationId}}), App('e')});
  StartFetch();
  ASSERT_TRUE(AwaitData());
  EXPECT_EQ(Letters(ShelfData::ShelfRotationLogic()), "eca");
  // An app left out for its country is still given a score, while this game is noted under another
  // key and gets none.
  EXPECT_EQ(Prefs::GetInt("score_" + Id('b')), 985);
  EXPECT_EQ(Prefs::GetInt("app_" + settings.applicationId), 1);
  EXPECT_FALSE(Prefs::HasKey("score_" + settings.applicationId));
}

TEST_F(ShelfTest, AHugePictureIsReduced) {
  // The longer side has to fit 200, so both sides are divided by five. The last pixel shows that
  // the colour reaches the far corner unchanged.
  const auto decoded = OutsidePicture::Decode(Bitmap(1000, 500, {10, 20, 30, 255}).EncodePng(), 200);
  ASSERT_TRUE(decoded.bitmap);
  EXPECT_EQ(decoded.bitmap->width, 200);
  EXPECT_EQ(decoded.bitmap->height, 100);
  EXPECT_EQ(decoded.bitmap->At(199, 99), (Color32{10, 20, 30, 255}));
}

// Plain http is accepted as well as https. Apart from the page of HTML, each refused document has
// one thing wrong, so each rule is shown by itself; the last two addresses end in no usable file
// name.
TEST(ShelfDocuments, AMetaDocumentNeedsWebAddressesAndAPlainName) {
  EXPECT_TRUE(ParseJson<MetaJson>(R"({"md5": "x", "root": "https://h", "data": "http://h/c.json"})"));
  for (const char* refused : {
           R"({"md5": "", "root": "https://h", "data": "https://h/c.json"})",
           R"({"md5": 5, "root": "https://h", "data": "https://h/c.json"})",
           R"({"md5": "x", "root": "file:///etc", "data": "https://h/c.json"})",
           R"({"md5": "x", "root": "https://h", "data": "file:///etc/passwd"})",
           R"({"md5": "x", "root": "https://h", "data": "https://h/.."})",
           R"({"md5": "x", "root": "https://h", "data": "https://h/"})",
           "<html>",
       }) {
    EXPECT_FALSE(ParseJson<MetaJson>(refused)) << refused;
  }
}

// An unsafe file name or id drops the whole app, since names become paths on disk, whereas an
// unsafe badge is only emptied. Wrong types in "d" cost no more than the values: its score reads
// as -1.
TEST(ShelfDocuments, UnsafeNamesAreSkippedAndWrongTypesReadAsDefaults) {
  const auto content = ParseJson<ContentJson>(R"({"badge": "../badge.png", "apps": [null, 7,
      {"bundleId": "a", "icon": "../../prefs.db", "banner": "b.png"},
      {"bundleId": "b", "icon": "i.png", "banner": "/etc/passwd"},
      {"bundleId": "../c", "icon": "i.png", "banner": "b.png"},
      {"bundleId": "d", "icon": "i.png", "banner": "b.png", "title": [], "score": "high", "countries": 3}]})");
  ASSERT_TRUE(content);
  EXPECT_EQ(content->badge, "");
  ASSERT_EQ(content->apps.size(), 1u);
  EXPECT_EQ(content->apps[0].bundleId, "d");
  EXPECT_EQ(content->apps[0].score, -1);
}

TEST(ShelfDocuments, ARunawayDocumentIsCutShort) {
  // One byte is left below the limit and "é" takes two in UTF-8. A cut at the limit would split
  // the first one, so it has to go as a whole and the title ends a byte short.
  const std::string nearlyFull(ContentJson::kMaxTextBytes - 1, 'x');
  const Json app = Json::Object{{"icon", "i.png"}, {"banner", "b.png"}, {"title", nearlyFull + "ééé"}};
  const auto content = ParseJson<ContentJson>(Json(Json::Object{{"apps", Json::Array(500, app)}}).Dump());
  ASSERT_EQ(content.value().apps.size(), ContentJson::kMaxApps);
  EXPECT_EQ(content->apps[0].title, nearlyFull);
}

}  // namespace

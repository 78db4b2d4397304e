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

namespace {

// The last letters of the ids.
std::string Letters(const ShelfData::Apps& apps) {
  std::string letters;
  for (const auto& app : apps) letters += app->bundleId.back();
  return letters;
}

TEST_F(ShelfTest, TheMetaAddressFollowsLanguageAndStore) {
  const std::pair<const char*, const char*> codes[] = {{"zh-CN", "zh-Hans"}, {"zh-HK", "zh-Hant"}, {"fr-CA", "fr"},
                                                       {"he", "iw"},         {"tl", "fil"},        {"pt-BR", "pt-BR"}};
  for (const auto& [code, served] : codes) {
    EXPECT_EQ(ShelfData::GetShelfUrl(code), server.Url(fmt::format("/shelf/v3/android/metadata.{}.json", served)));
  }
  settings.store = Store::Amazon;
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
  EXPECT_EQ(Asked("com.example"), 4);
  EXPECT_EQ(Asked("badge"), 2);

  server.Answer(kEnglishMeta, Meta("second"));
  Publish("abc");
  StartFetch();
  ASSERT_TRUE(AwaitData());
  EXPECT_EQ(Letters(*ShelfData::apps), "abc");
  EXPECT_EQ(Asked("com.example"), 6);
  EXPECT_EQ(Prefs::GetString("shelf-hash"), "first");
}

TEST_F(ShelfTest, DamagedCacheFilesAreFetchedAgain) {
  Publish("ab");
  StartFetch();
  ASSERT_TRUE(AwaitData());
  const auto icon = ShelfData::GetShelfFilePath(Id('b') + "-icon.png");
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
    files::EmptyFolder(files::AppDataFolder());
    server.Break(path, trouble.second);
    const int before = Asked(path);
    StartFetch();
    ASSERT_TRUE(AwaitNetwork([&] { return Asked(path) >= before + 3; }));
    EXPECT_GE(Time::Now(), 4);
    EXPECT_FALSE(*ShelfData::isAllShelfItemsDownloaded);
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
  const auto answered = [this] { return Logged("GetShelfFilePath") == Logged("content.json: Error"); };
  ASSERT_TRUE(AwaitNetworkWithClockStill([this] { return Logged("GetShelfFilePath") == 1; }));
  const float start = Time::Now();
  while (Time::Now() < start + 60) {
    ASSERT_TRUE(AwaitNetworkWithClockStill(answered));
    Step();
  }
  EXPECT_LE(Asked(kContent), 8);
  EXPECT_GE(Asked(kContent), 4);

  server.Release();
  server.Break("b-icon", Fault::NotFound);
  ASSERT_TRUE(AwaitNetwork([this] { return Logged("Error while downloading texture") == 1; }));
  const std::string retried = "Retrying: DownloadImageAndSave(" + Id('b') + "-icon.png)";
  EXPECT_TRUE(StepUntil([&] { return Logged(retried) == 1; }, EngineUtils::RetryPace::kFirstSeconds + 0.1f));
}

TEST_F(ShelfTest, TheFetchWaitsForTheNetwork) {
  Publish({App('a'), App('b', {{"bundleId", settings.applicationId}})});
  StartFetch();
  ScriptedDevice::Current().online = false;
  StepSeconds(5);
  EXPECT_FALSE(ShelfData::HasShelfHash());
  EXPECT_EQ(ShelfData::_instance->GetCurrentAppStoreUrl(), "");
  ScriptedDevice::Current().online = true;
  ASSERT_TRUE(AwaitData());
  EXPECT_EQ(ShelfData::_instance->GetCurrentAppStoreUrl(), "https://example.com/com.example.b");
}

TEST_F(ShelfTest, TheRotationLeavesOutThisAppAndOtherCountriesAndReversesTies) {
  Publish({App('a'), App('b', {{"countries", Json::Array{"GB"}}}), App('c', {{"countries", Json::Array{"GB", "US"}}}),
           App('d', {{"bundleId", settings.applicationId}}), App('e')});
  StartFetch();
  ASSERT_TRUE(AwaitData());
  EXPECT_EQ(Letters(ShelfData::ShelfRotationLogic()), "eca");
  EXPECT_EQ(Prefs::GetInt("score_" + Id('b')), 985);
  EXPECT_EQ(Prefs::GetInt("app_" + settings.applicationId), 1);
  EXPECT_FALSE(Prefs::HasKey("score_" + settings.applicationId));
}

TEST_F(ShelfTest, AHugePictureIsReduced) {
  const auto file = ShelfData::GetShelfFilePath("huge.png");
  files::Write(file, Bitmap(1000, 500, {10, 20, 30, 255}).EncodePng());
  const Sprite picture = LoadPicture(file, 200);
  EXPECT_EQ(picture.Size(), Vec2(200, 100));
  EXPECT_EQ(picture.texture->Pixels().At(199, 99), (Color32{10, 20, 30, 255}));
}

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
  const std::string nearlyFull(ContentJson::kMaxTextBytes - 1, 'x');
  const Json app = Json::Object{{"icon", "i.png"}, {"banner", "b.png"}, {"title", nearlyFull + "ééé"}};
  const auto content = ParseJson<ContentJson>(Json(Json::Object{{"apps", Json::Array(500, app)}}).Dump());
  ASSERT_EQ(content.value().apps.size(), ContentJson::kMaxApps);
  EXPECT_EQ(content->apps[0].title, nearlyFull);
}

}  // namespace

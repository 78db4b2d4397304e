#include <gmock/gmock.h>

#include "content/bundle_content_manager.h"
#include "content/bundle_names.h"
#include "engine/bundle/bundle_cache.h"
#include "engine/store/files.h"
#include "engine/store/json.h"
#include "support/bundle_maker.h"
#include "support/delivery_fixture.h"
#include "support/level_player.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr const char* kScene = "space-level-5";
constexpr const char* kDescription = "levels/space-level-5/level.json";
constexpr const char* kPicture = "levels/space-level-5/colour.png";
constexpr int kHugeSide = 20000;

// Whole archives, every entry true to its checksum, that still would not open as a level.
class DamagedBundle : public DeliveryTest {
 protected:
  // The site's bundle of the level with one file changed.
  std::string Spoilt(const std::string& file, const std::function<void(std::string&)>& change) const {
    ZipEntries entries = ReadZip(SiteFile(BundleKeyOf(kScene)));
    for (auto& [name, bytes] : entries) {
      if (name == file) change(bytes);
    }
    return MakeZip(entries);
  }

  std::string WithMember(const std::string& name, Json value) const {
    return Spoilt(kDescription, [&](std::string& text) {
      Json::Object members = Json::Parse(text)->Members();
      for (auto& [member, old] : members) {
        if (member == name) old = value;
      }
      text = Json(std::move(members)).Dump();
    });
  }

  // Only its header says how large it is, which is all that may be read of it.
  std::string WithHugePicture() const {
    return Spoilt(kPicture, [](std::string& png) {
      for (const size_t at : {16, 20})
        png.replace(at, 4, std::string{0, 0, char(kHugeSide >> 8), char(kHugeSide & 0xff)});
    });
  }

  // Those that give its address.
  std::vector<std::string> ComplaintsAboutTheBundle() const {
    std::vector<std::string> lines = Complaints();
    const std::string address = server.Url(CdnPath(BundleKeyOf(kScene)));
    std::erase_if(lines, [&](const std::string& line) { return line.find(address) == line.npos; });
    return lines;
  }

  void Serve(std::string bundle) { server.Answer(CdnPath(BundleKeyOf(kScene)), std::move(bundle)); }
};

TEST_F(DamagedBundle, IsRefusedWithTheAlertUntilTheCdnServesAGoodCopyWhichPlays) {
  OpenMenu();
  DownloadToGallery("space");
  BundleCache::ClearAllVersions(CacheNameOf(kScene));
  const std::pair<const char*, std::string> damages[] = {
      {"dots of a wrong type", WithMember("dots", "many")},
      {"an absurd scale", WithMember("pixelsPerUnit", 1e30)},
      {"a 20000x20000 picture", WithHugePicture()},
  };
  for (const auto& [damage, bundle] : damages) {
    SCOPED_TRACE(damage);
    Serve(bundle);
    const std::vector<std::string> before = ComplaintsAboutTheBundle();
    TapLevel("space", 5);
    ASSERT_EQ(AwaitAlert(), "NO INTERNET");
    EXPECT_FALSE(BundleContentManager::IsBundleDownloaded(kScene));
    EXPECT_EQ(PartialFiles(), 0);
    const std::vector<std::string> after = ComplaintsAboutTheBundle();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_THAT(after.back(), HasSubstr("\"space-level-5\" would not open"));
  }

  // A copy cached before such bundles were refused is dropped, and fetched again by the same tap.
  files::Write(*BundleCache::PathForWriting({CacheNameOf(kScene)}), damages[0].second);
  Serve(SiteFile(BundleKeyOf(kScene)));
  TapLevel("space", 5);
  ASSERT_TRUE(AwaitScene(kScene));
  EXPECT_EQ(Logged("Dropping space-level-5-scene from the cache"), 1);
  EXPECT_EQ(files::Read(*BundleCache::Find({CacheNameOf(kScene)})), SiteFile(BundleKeyOf(kScene)));
  LevelPlayer(*app).PlayToPopup();
  EXPECT_EQ(CloseAlert(), "");
}

// Only the headers are read before the level opens, so a picture whose header is whole gets that far and fails where
// it is decoded, as a built-in one does: the level goes on without it.
TEST_F(DamagedBundle, WhoseCardFailsToDecodeOpensAndCanStillBeFinished) {
  OpenMenu();
  DownloadToGallery("space");
  BundleCache::ClearAllVersions(CacheNameOf(kScene));
  Serve(Spoilt("levels/space-level-5/card.png", [](std::string& png) { png.resize(png.size() / 2); }));
  expectedFaults = 1;
  TapLevel("space", 5);
  ASSERT_TRUE(AwaitScene(kScene));
  LevelPlayer(*app).PlayToPopup();
  EXPECT_EQ(Logged("The picture \"card\" is damaged"), 1);
  EXPECT_EQ(CloseAlert(), "");
}

}  // namespace

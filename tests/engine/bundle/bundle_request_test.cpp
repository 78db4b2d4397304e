/*
 * Fetches a bundle from a local server and follows it through the cache, into the loaded bundles
 * and out again. The server can be told to fail in several ways, the device can go offline and the
 * disk can refuse a write. After a failure the tests look at both places where something could
 * stay behind, the app data folder and the list of loaded bundles. Requests make progress only
 * while the test steps or waits.
 */
#include "engine/bundle/bundle_request.h"

#include <numeric>

#include "engine/device/scripted_device.h"
#include "engine/store/disk_faults.h"
#include "engine/store/files.h"
#include "support/bundle_maker.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using Fault = LoopbackServer::Fault;

constexpr const char* kFile = "levels/zoo-level-1/level.json";

// Does not deflate, so the middle of the bundle lies inside it.
std::string Incompressible() {
  // Each byte value occurs once, so there is no repetition to refer back to and no frequent value
  // to give a shorter code.
  std::string bytes(256, '\0');
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

class BundleRequestTest : public EngineTest {
 protected:
  BundleRequestTest() {
    settings.services = server.Url();
    server.Answer("/zoo.bundle", bytes);
  }

  BundleRequest Get(const CacheEntry& cacheEntry) { return BundleRequest::Get(server.Url("/zoo.bundle"), cacheEntry); }

  void ExpectNothingKept() {
    EXPECT_TRUE(files::List(files::AppDataFolder()).empty());
    EXPECT_TRUE(Bundle::AllLoaded().empty());
  }

  // Must stay above the bundle's bytes, which are built from it: members are initialized in the
  // order of their declaration.
  const std::string level = Incompressible();
  const std::string bytes = MakeBundle("zoo.bundle", "levels/zoo-level-1", {{kFile, level}});
  const CacheEntry entry{"zoo-scene"};
  LoopbackServer server;
};

TEST_F(BundleRequestTest, ADownloadedBundleLoadsInOneFrameAfterARestartWithNoNetwork) {
  EXPECT_TRUE(Finished(Get(entry)).Succeeded());
  // The restart drops the loaded bundle, so that only the cache can bring it back.
  Restart();
  ScriptedDevice::Current().online = false;
  EXPECT_FALSE(Resources::Contains(kFile));

  const BundleRequest request = Get(entry);
  // Even a cached bundle is not ready in the frame that asks for it.
  EXPECT_FALSE(request.IsDone());
  Step();
  const Ref<Bundle> bundle = request.GetBundle();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->ScenePaths(), std::vector<std::string>{"levels/zoo-level-1"});
  // Still the one request from the first download.
  EXPECT_EQ(server.Requests().size(), 1u);

  BundleCache::Clear();
  // A loaded bundle no longer needs its cache file; its content goes only with the unload.
  EXPECT_EQ(Resources::Read(kFile), level);
  bundle->Unload();
  EXPECT_FALSE(bundle);
  EXPECT_FALSE(Resources::Contains(kFile));
}

TEST_F(BundleRequestTest, AFailedDownloadLeavesNothingBehind) {
  const std::pair<Fault, WebResult> cases[] = {
      {Fault::NotFound, WebResult::ProtocolError},        {Fault::ServerError, WebResult::ProtocolError},
      {Fault::HtmlPage, WebResult::DataProcessingError},  {Fault::CutBody, WebResult::ConnectionError},
      {Fault::FlipBytes, WebResult::DataProcessingError},
  };
  for (const auto& [fault, result] : cases) {
    server.Break("zoo", fault);
    EXPECT_EQ(Finished(Get(entry)).Result(), result) << int(fault);
    ExpectNothingKept();
  }
  server.Release();
  // The server works again here, so what fails is the cache name that climbs out of its folder.
  EXPECT_EQ(Finished(Get({"../zoo-scene"})).Result(), WebResult::DataProcessingError);
  DiskFaults faults;
  // Only one write fails. The last request succeeds with the faults still in place.
  faults.FailWrite(1);
  EXPECT_EQ(Finished(Get(entry)).Result(), WebResult::DataProcessingError);
  ExpectNothingKept();
  EXPECT_TRUE(Finished(Get(entry)).Succeeded());
}

TEST_F(BundleRequestTest, AnAbortedOrDroppedDownloadLeavesNothingBehind) {
  server.Break("zoo", Fault::Stall);
  const BundleRequest aborted = Get(entry);
  // Held in an optional so that the last handle can be destroyed while the download is under way.
  std::optional<BundleRequest> dropped = Get(entry);
  // Both must have received something first, or nothing would be there to clean up.
  ASSERT_TRUE(AwaitNetwork([&] { return aborted.Progress() > 0 && dropped->Progress() > 0; }));
  aborted.Abort();
  dropped.reset();
  server.Release();
  // Gives data that arrives after the release a few frames to do harm.
  Step(3);
  EXPECT_EQ(aborted.Result(), WebResult::ConnectionError);
  ExpectNothingKept();
}

TEST_F(BundleRequestTest, ADamagedCacheFileIsDroppedAndFetchedAnew) {
  std::string damaged = bytes;
  // The middle byte lies in the level's data, not in a header.
  damaged[damaged.size() / 2] ^= 1;
  for (const bool online : {false, true}) {
    ScriptedDevice::Current().online = online;
    files::Write(*BundleCache::PathForWriting(entry), damaged);
    EXPECT_EQ(Finished(Get(entry)).Succeeded(), online);
    // Offline, the damaged file is gone and nothing replaces it; online, a good one takes its
    // place.
    EXPECT_EQ(BundleCache::IsCached(entry), online);
  }
  EXPECT_EQ(Resources::Read(kFile), level);
}

TEST_F(BundleRequestTest, ClearingTheCacheTakesOnlyWhatWasAskedFor) {
  const CacheEntry otherVersion{entry.name, 7};
  // Begins with the other entry's name, so clearing by prefix would wrongly take it too.
  const CacheEntry otherName{entry.name + ".2"};
  const files::Path neighbour = files::AppDataFolder() / "checksum.json";
  files::Write(neighbour, "[]");
  Finished(Get(entry));
  // The first entry is already stored in the old place. Only the two that follow land in "packs",
  // yet clearing by name has to reach both folders.
  ASSERT_TRUE(BundleCache::SetLocationForWriting(files::AppDataFolder() / "packs"));
  Finished(Get(otherVersion));
  Finished(Get(otherName));
  EXPECT_EQ(files::List(files::AppDataFolder() / "packs").size(), 2u);
  // Three requests for the same bundle leave a single one loaded.
  EXPECT_EQ(Bundle::AllLoaded().size(), 1u);

  BundleCache::ClearAllVersions(entry.name);
  EXPECT_FALSE(BundleCache::IsCached(entry) || BundleCache::IsCached(otherVersion));
  EXPECT_TRUE(BundleCache::IsCached(otherName));
  BundleCache::Clear();
  EXPECT_FALSE(BundleCache::IsCached(otherName));
  EXPECT_TRUE(files::Exists(neighbour));
}

TEST_F(BundleRequestTest, LoadsFromAFile) {
  files::Write(dataDir.Path() / "zoo.bundle", bytes);
  const BundleRequest present = BundleRequest::FromFile(dataDir.Path() / "zoo.bundle");
  const BundleRequest missing = BundleRequest::FromFile(dataDir.Path() / "farm.bundle");
  Step();
  EXPECT_EQ(present.GetBundle()->Name(), "zoo.bundle");
  EXPECT_EQ(missing.Result(), WebResult::DataProcessingError);
  Bundle::UnloadAll();
  EXPECT_FALSE(present.GetBundle());
}

}  // namespace
}  // namespace engine

/*
 * Drives the bundle queue against a test server and checks the order in which requesters are
 * answered. Most tests append levels, step some frames, put another level in front and compare
 * `heard` with the expected answers. Others cover packs, unloading, built-in bundles and the
 * storage alert.
 */
#include <gmock/gmock.h>

#include "content/bundle_content_manager.h"
#include "content/bundle_locations.h"
#include "content/bundle_queue_logic_controller.h"
#include "engine/device/alerts.h"
#include "engine/device/scripted_device.h"
#include "engine/store/files.h"
#include "scenes/content/bundle_controllers.h"
#include "support/bundle_maker.h"
#include "support/delivery_fixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class BundleQueue : public DeliveryTest {
 protected:
  // Adds only the bundle controllers and steps one frame, so the tests talk to the queue directly.
  void Launch() override {
    AddBundleControllers();
    Step();
  }

  static BundleQueueLogicController& Queue() { return *BundleQueueLogicController::Instance; }

  // Both note in `heard` what the queue answers to `asker`.
  void Append(int level, const std::string& asker) { Ask(&BundleQueueLogicController::AddBundleToQuee, level, asker); }
  void PutInFront(int level, const std::string& asker) {
    Ask(&BundleQueueLogicController::AddBundleInFrontOfQueee, level, asker);
  }

  bool AwaitEmptyQueue() {
    Step(2);
    return AwaitNetwork([] { return Queue().queueObjects.empty(); });
  }

  // In place of the build's, with the build's texts and the configuration that gives the CDN folder, where
  // `resources` has none of its own.
  void UseResources(const TempDir& resources) {
    for (const char* needed : {"texts", "android-runtime-config.json"}) {
      // Existing files are skipped, so whatever a test wrote into `resources` beforehand wins over
      // the build's copy.
      std::filesystem::copy(settings.resourceDir / needed, resources.Path() / needed,
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    settings.resourceDir = resources.Path();
    Restart();
  }

  // In the order of the answers, not of the requests. One asker can appear twice, first as failed
  // and later as served.
  std::vector<std::string> heard;

 private:
  // The two ways of adding share one signature, so a member pointer picks between them. The
  // lambdas copy `asker`, because the answers come after this call has returned.
  void Ask(decltype(&BundleQueueLogicController::AddBundleToQuee) add, int level, const std::string& asker) {
    const std::string scene = fmt::format("space-level-{}", level);
    (Queue().*add)(BundleKeyOf(scene), CacheNameOf(scene),
                   {Queue(), [=, this](Ref<Bundle>) { heard.push_back(asker); }}, nullptr,
                   {Queue(), [=, this] { heard.push_back(asker + " failed"); }});
  }
};

// Level 1 is already loading when level 3 is moved ahead of it, so \"a\" hears a failure, \"c\" is
// served, and then \"a\" gets its bundle before \"b\". The later askers of levels 1 and 3 are
// never heard: moving a key keeps its first callbacks.
TEST_F(BundleQueue, TheFirstRequesterOfAKeyWins) {
  Append(1, "a");
  Append(1, "second");
  Append(2, "b");
  Append(3, "c");
  Step();
  PutInFront(1, "while it downloads");
  PutInFront(3, "moved");
  ASSERT_TRUE(AwaitEmptyQueue());
  // The abort came during the size check.
  EXPECT_THAT(heard, ElementsAre("a failed", "c", "a", "b"));
}

TEST_F(BundleQueue, AFrontInsertInAnyFrameLosesNothing) {
  // Fills the cache, so that the rounds below can load without a server.
  for (int level = 1; level <= 3; ++level) Append(level, "to the cache");
  ASSERT_TRUE(AwaitEmptyQueue());
  // From the cache and offline, every load takes the same few frames.
  settings.services.clear();
  Restart();
  // Each round puts level 3 in front one frame later than the round before, from 0 to 11 frames
  // after the appends.
  for (int frames = 0; frames < 12; ++frames) {
    heard.clear();
    Append(1, "a");
    Append(2, "b");
    Step(frames);
    PutInFront(3, "c");
    ASSERT_TRUE(AwaitEmptyQueue()) << frames;
    // Whether a load is aborted, and who comes first, depends on the frame. So failures are
    // removed and the order is left open, but each asker must be served exactly once.
    std::erase_if(heard, [](const std::string& answer) { return answer.ends_with("failed"); });
    EXPECT_THAT(heard, testing::UnorderedElementsAre("a", "b", "c")) << frames;
  }
}

TEST_F(BundleQueue, AFailureStallsItUntilSomethingIsPutInFront) {
  server.Break("space-level-1.", Fault::NotFound);
  Append(1, "a");
  Append(2, "b");
  ASSERT_TRUE(AwaitNetwork([&] { return !heard.empty(); }));
  // A second passes to show that level 2 really stays queued and was not merely about to start.
  StepSeconds(1);
  EXPECT_EQ(Queue().FindHeld("space-level-2.bundle")->LoadStatus, BundleLoadStatus::InQueue);

  // Comes before the insert, because level 1 is tried again after level 3 and has to succeed this
  // time.
  server.Release();
  PutInFront(3, "c");
  ASSERT_TRUE(AwaitEmptyQueue());
  EXPECT_THAT(heard, ElementsAre("a failed", "c", "a", "b"));
}

TEST_F(BundleQueue, APackReportsWithItsLastBundleAndAllButOneUnload) {
  BundleContentManager& content = *BundleContentManager::Instance;
  int cachedAtTheEnd = 0;
  // The count is taken inside the callback, so 3 means that all the levels were cached when the
  // pack reported.
  content.AddBunchOfBundlesToQuee("space", {"1", "2", "3"},
                                  {content, [&] { cachedAtTheEnd = CachedLevels(Pack::Space); }});
  ASSERT_TRUE(AwaitEmptyQueue());
  EXPECT_EQ(cachedAtTheEnd, 3);

  // The list names the bundles to keep, not those to unload.
  content.UnloadAllBundles({"space-level-2.bundle"});
  ASSERT_EQ(Bundle::AllLoaded().size(), 1u);
  EXPECT_EQ(Bundle::AllLoaded().front()->Name(), "space-level-2.bundle");
}

TEST_F(BundleQueue, ABuiltInKeyComesFromTheStreamingAssets) {
  const TempDir resources;
  UseResources(resources);
  // The key space-level-1.bundle is found under the file name space-level-1-scene. The name inside
  // the bundle differs from the key, so the check on it proves which file was loaded.
  files::Write(StreamingAssetsFolder() / "android/space-level-1-scene", MakeBundle("inside", "levels/inside"));
  *BundleContentManager::Instance->BuiltInBundles = {"space-level-1.bundle"};
  Append(1, "a");
  ASSERT_TRUE(AwaitEmptyQueue());
  EXPECT_EQ(Queue().FindHeld("space-level-1.bundle")->Bundle->Name(), "inside");
  EXPECT_EQ(Downloads(".bundle"), 0);
}

// An edit of the English texts reaches an English device, as that of any other language reaches its own.
TEST_F(BundleQueue, TheStorageAlertInEnglishComesFromTheTextCatalogue) {
  const TempDir resources;
  // Written before UseResources, whose copy then leaves this file alone and whose restart takes it
  // up.
  files::Write(resources.Path() / "texts/en.txt", "storage-alert-title = No room\nstorage-alert-text = Make some\n");
  UseResources(resources);
  // Too little room for the download, so the request ends in the alert.
  ScriptedDevice::Current().freeMB = 100;
  Append(1, "a");
  ASSERT_TRUE(AwaitNetwork([] { return Alerts::Current() != nullptr; }));
  EXPECT_EQ(Alerts::Current()->title, "No room");
  EXPECT_EQ(Alerts::Current()->message, "Make some");
}

}  // namespace

/*
 * Fills a panel with buttons that feed the bundle queue. Start hands the managers their settings
 * and then builds the controls; nothing is queued until a button is pressed. Each builder turns an
 * episode and an index into a key and a cache name, and wraps the queue call in a callback.
 * Results come back through callbacks tied to a row or to the panel, which log, update the row,
 * unload the bundle or open a scene.
 */
#include "content/custom_game_script.h"

#include "content/bundle_content_manager.h"
#include "content/bundle_download_manager.h"
#include "content/bundle_queue_logic_controller.h"
#include "content/pack.h"
#include "content/test_panel_items.h"
#include "engine/core/log.h"
#include "shell/scene_transition.h"

using namespace engine;

namespace {

BundleQueueLogicController& Queue() { return *BundleQueueLogicController::Instance; }

void LogLoaded(const std::string& key) { log::Info("{}: BUNDLE LOADED, CUSTOM ACTION INVOKE SAMPLE", key); }

}  // namespace

void CustomGameScript::Start() {
  BundleDownloadManager::Instance->actionWhenNotEnoughStorageAlert = {
      *this, [] { log::Info("CUSTOM ACTION WHEN NOT ENOUGH STORAGE ALERT SHOWN"); }};
  // Hands over the shared pointer itself, so both sides see the same list.
  BundleContentManager::Instance->BuiltInBundles = BuiltInBundles;
  AddButtonToDownLoadBundlePuzzles("dinosaurs", "1");
  AddButtonToDownLoadBundlePuzzles("dinosaurs", "2");
  AddButtonLoadBunchOfBundlesWithActionOnFirstPuzzles("load dinosaurs", "dinosaurs",
                                                      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
}

CustomGameScript::BundleName CustomGameScript::LevelBundle(const std::string& episode, const std::string& index) {
  const std::string scene = LevelSceneName(episode, index);
  return {BundleKeyOf(scene), CacheNameOf(scene)};
}

CustomGameScript::BundleName CustomGameScript::GameBundle(const std::string& episode, const std::string& index) {
  // Episode "dark" with index "1" gives the key "dark/dark_1.scene", the same form as the entries
  // of BuiltInBundles, while the cache name is made from "dark_1".
  return {fmt::format("{0}/{0}_{1}.scene", episode, index), CacheNameOf(episode + "_" + index)};
}

void CustomGameScript::AddButtonToDownLoadBundlePuzzles(const std::string& episodeName,
                                                        const std::string& bundleIndex) {
  AddRow(LevelBundle(episodeName, bundleIndex));
}

void CustomGameScript::AddButtonToDownLoadGame(const std::string& episodeName, const std::string& gameIndex) {
  AddRow(GameBundle(episodeName, gameIndex));
}

void CustomGameScript::AddButtonLoadBunchOfBundlesWithActionOnFirstPuzzles(std::string buttonTitle, std::string episode,
                                                                           Names bundles) {
  // The lambda copies the episode and the indexes, because it runs on a press, long after these
  // parameters are gone.
  AddButton(std::move(buttonTitle), [=, this] { AddButtonToLoadBunchOfBundlePuzzles(episode, bundles); });
}

void CustomGameScript::AddButtonLoadBunchOfBundlesWithActionOnFirst(std::string buttonTitle, std::string episode,
                                                                    Names games) {
  AddButton(std::move(buttonTitle), [=, this] { LoadBunchOfBundlesWithActionOnFirst(episode, games); });
}

void CustomGameScript::AddAbortButton(std::string buttonTitle) {
  AddButton(std::move(buttonTitle), [] { BundleDownloadManager::Instance->AbortDownload(); });
}

void CustomGameScript::AddButtonStopAllDownloads(std::string buttonTitle) {
  AddButton(std::move(buttonTitle), [] { Queue().StopAndClearDownloadQuee(); });
}

void CustomGameScript::AddButtonToLoadEpisodeFromStreamingAssets(const std::string& episodeName,
                                                                 const std::string& gameIndex) {
  const std::string key = GameBundle(episodeName, gameIndex).key;
  // Here the plain file name takes the place of the cache name: for "dark" and "1" the key is
  // "dark/dark_1.scene" and the file name "dark_1.scene".
  const std::string fileName = fmt::format("{}_{}.scene", episodeName, gameIndex);
  // The bundle itself is ignored, as the scene is opened by name: index "1" opens "Game1". It is
  // not unloaded here, unlike in AddRow.
  const BundleCallback open(*this, [=, this](Ref<Bundle>) { OpenGame(gameIndex); });
  AddButton(fmt::format("Load from streaming assets: {}, Game{}", episodeName, gameIndex),
            [=] { AddBundleToQueue(key, fileName, open); });
}

void CustomGameScript::AddRow(const BundleName& bundle) {
  auto& row = Instantiate(buttonPrefab, buttonsParent.Get()).Get<CustomBundleItemPrefab>();
  row.SetText("LOAD AND SAVE: " + bundle.key);
  const ProgressCallback progress(row, &CustomBundleItemPrefab::UpdateProgress);
  // A row only downloads and saves, so the bundle is unloaded as soon as it has arrived. The key
  // is copied into the lambda, since the parameter it comes from does not outlive AddRow.
  const BundleCallback loaded(row, [&row, key = bundle.key](Ref<Bundle>) {
    LogLoaded(key);
    row.SetStatus("LOADED");
    Queue().UnloadHeld(key);
  });
  // Both buttons share the same callbacks and differ only in where the bundle joins the queue:
  // this one through the ordinary call, the other at the front.
  row.addToQueueButton->onClick.Add(row, [=] { AddBundleToQueue(bundle.key, bundle.cacheName, loaded, progress); });
  row.loadNowButton->onClick.Add(
      row, [=] { Queue().AddBundleInFrontOfQueee(bundle.key, bundle.cacheName, loaded, progress, nullptr); });
}

void CustomGameScript::AddButton(std::string title, std::function<void()> action) {
  auto& button = Instantiate(customSimpleButton, buttonsParent.Get()).Get<CustomSimpleButtonPrefab>();
  button.SetButtonTittle(std::move(title));
  // The action is tied to the panel, not to the button that triggers it.
  button.buttonAction = {*this, std::move(action)};
}

void CustomGameScript::AddButtonToLoadBunchOfBundlePuzzles(const std::string& episodeName, const Names& bundleIndexes) {
  for (const std::string& index : bundleIndexes) {
    const BundleName bundle = LevelBundle(episodeName, index);
    BundleCallback loaded;
    // Compares addresses, not values, so an index that occurs twice is still reported just once,
    // for the last place in the list. With "1" to "12" only "12" gets a callback; the others are
    // queued with an empty one.
    if (&index == &bundleIndexes.back()) {
      log::Info("GAME INDEX");
      loaded = {*this, [=](Ref<Bundle>) { log::Info("{}: ALL BUNDLES OF EPISODE LOADED", bundle.key); }};
    }
    AddBundleToQueue(bundle.key, bundle.cacheName, loaded);
  }
}

void CustomGameScript::LoadBunchOfBundlesWithActionOnFirst(const std::string& episodeName, const Names& games) {
  for (size_t i = 0; i < games.size(); ++i) {
    const BundleName bundle = GameBundle(episodeName, games[i]);
    const bool opensGame = i == 1;
    if (opensGame) log::Info("GAME INDEX");
    // Copies the bundle's names and the flag, because it runs after this turn of the loop has
    // ended. Bundles that open no game are unloaded at once; the one that does stays loaded for
    // its scene.
    const auto loaded = [=, this](Ref<Bundle>) {
      if (!opensGame) return Queue().UnloadHeld(bundle.key);
      LogLoaded(bundle.key);
      OpenGame("2");
    };
    AddBundleToQueue(bundle.key, bundle.cacheName, {*this, loaded});
  }
}

void CustomGameScript::AddBundleToQueue(const std::string& bundleKeyName, const std::string& cachedFileName,
                                        BundleCallback actionWhenDownloaded,
                                        ProgressCallback callBackActionForDownloadProcess,
                                        Callback<> actionWhenFailed) {
  Queue().AddBundleToQuee(bundleKeyName, cachedFileName, actionWhenDownloaded, callBackActionForDownloadProcess,
                          actionWhenFailed);
}

void CustomGameScript::OpenGame(const std::string& gameIndex) {
  StartRoutine(EngineUtils::SceneTransition::_instance()->LoadSceneAsyncWithTransition("Game" + gameIndex, 1, kBlack));
}

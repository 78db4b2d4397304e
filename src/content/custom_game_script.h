/*
 * Declares a panel component that creates its controls from two templates under one parent object.
 * The private builders fall into two groups: those that add a row or button, and those that put
 * bundles in the queue when a button is pressed. A bundle travels between them as a key with its
 * cache name, so that both are derived in one place.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/bundle_quee_object.h"
#include "engine/core/scenes.h"

// A developer's panel that works the bundle queue by hand. Start picks the rows and buttons from the builders below.
class CustomGameScript : public engine::Component {
 public:
  using Names = std::vector<std::string>;

  // These build a CustomBundleItemPrefab and a CustomSimpleButtonPrefab.
  engine::Template buttonPrefab;
  engine::Template customSimpleButton;
  // Rows and buttons alike are created under this object, in the order of the builder calls.
  engine::Ref<engine::Object> buttonsParent;
  std::vector<engine::Ref<engine::Bundle>> assetBundles;
  // Shared with the BundleContentManager.
  std::shared_ptr<Names> BuiltInBundles = std::make_shared<Names>(Names{"dark/dark_1.scene", "dark/dark_2.scene"});

 protected:
  void Start() override;

 private:
  // The queue needs both names for each request; LevelBundle and GameBundle make them together so
  // that they cannot drift apart.
  struct BundleName {
    std::string key;
    std::string cacheName;
  };

  static BundleName LevelBundle(const std::string& episode, const std::string& index);
  static BundleName GameBundle(const std::string& episode, const std::string& index);

  void AddButtonToDownLoadBundlePuzzles(const std::string& episodeName, const std::string& bundleIndex);
  void AddButtonToDownLoadGame(const std::string& episodeName, const std::string& gameIndex);
  void AddButtonLoadBunchOfBundlesWithActionOnFirstPuzzles(std::string buttonTitle, std::string episode, Names bundles);
  void AddButtonLoadBunchOfBundlesWithActionOnFirst(std::string buttonTitle, std::string episode, Names games);
  void AddAbortButton(std::string buttonTitle);
  void AddButtonStopAllDownloads(std::string buttonTitle);
  void AddButtonToLoadEpisodeFromStreamingAssets(const std::string& episodeName, const std::string& gameIndex);
  void AddRow(const BundleName& bundle);
  void AddButton(std::string title, std::function<void()> action);

  // Adds no button, whatever its name suggests: it queues the bundles straight away and is itself
  // the action of a button.
  void AddButtonToLoadBunchOfBundlePuzzles(const std::string& episodeName, const Names& bundleIndexes);
  void LoadBunchOfBundlesWithActionOnFirst(const std::string& episodeName, const Names& games);
  // Static, since it uses nothing of the panel. Progress and failure callbacks may be left out and
  // are then passed on empty.
  static void AddBundleToQueue(const std::string& bundleKeyName, const std::string& cachedFileName,
                               BundleCallback actionWhenDownloaded,
                               ProgressCallback callBackActionForDownloadProcess = {},
                               engine::Callback<> actionWhenFailed = {});
  void OpenGame(const std::string& gameIndex);
};

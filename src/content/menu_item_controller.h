#pragma once

#include <string>

#include "engine/bundle/bundle.h"
#include "engine/core/scenes.h"

namespace EngineUtils {

// A menu icon that downloads a bundle through the AssetBundleManager, with a bar, and opens its first scene.
class MenuItemController : public engine::Component {
 public:
  std::string nameOfDownloadingScene;
  engine::Template progresBarPrefab;
  engine::Ref<engine::Object> progresBar;

  void DownloadContent();
  // Opens the first scene of the held bundle whose path contains the name, in any case.
  void LoadScene(const std::string& nameOfScene);

 protected:
  void Start() override;

 private:
  void ShowProgress(float progress);
  void OnAssetBundleLoaded(engine::Ref<engine::Bundle> bundle, bool isCached);
  void OnAssetBundleFailed() {}
  engine::Task LoadScene(engine::Ref<engine::Bundle> bundle, bool isCached);
};

}  // namespace EngineUtils

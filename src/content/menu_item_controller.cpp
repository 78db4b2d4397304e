/*
 * Downloads the bundle behind a menu icon, shows the progress on a bar and opens the bundle's
 * first scene. Start creates the bar, so it has to run before any progress arrives. The manager
 * reports back through callbacks tied to this object, and a finished download passes through the
 * LoadScene routine, which lets the bar fill up before the scene changes.
 */
#include "content/menu_item_controller.h"

#include "content/asset_bundle_manager.h"
#include "content/fill_bar.h"
#include "engine/core/strings.h"
#include "engine/tween/tweens.h"
#include "shell/scene_transition.h"

namespace EngineUtils {

using namespace engine;

namespace {

constexpr float kWholeBarSeconds = 5;
constexpr float kMiniGameBarScale = 0.5f;

void Open(const std::string& scenePath) {
  SceneTransition::_instance()->LoadSceneWithTransition(scenePath, false, 1, kBlack);
}

}  // namespace

void MenuItemController::Start() {
  const Object* parent = GetObject().Parent();
  const bool isMiniGame = parent && parent->name == "IconsMiniGames";
  progresBar = CreateFillBar(progresBarPrefab, GetObject(), isMiniGame ? kMiniGameBarScale : 1);
}

void MenuItemController::DownloadContent() {
  // Lowers the stored name itself, so it stays in lower case after the call.
  nameOfDownloadingScene = AsciiLower(nameOfDownloadingScene);
  StartRoutine(AssetBundleManager::DownloadBundle(nameOfDownloadingScene, {*this, &MenuItemController::ShowProgress},
                                                  {*this, &MenuItemController::OnAssetBundleLoaded},
                                                  {*this, &MenuItemController::OnAssetBundleFailed}));
}

void MenuItemController::ShowProgress(float progress) { ShowFill(*progresBar, progress); }

void MenuItemController::OnAssetBundleLoaded(Ref<Bundle> bundle, bool isCached) {
  StartRoutine(LoadScene(bundle, isCached));
}

Task MenuItemController::LoadScene(Ref<Bundle> bundle, bool isCached) {
  if (progresBar && !isCached) {
    Image& fill = FillOf(*progresBar);
    // The rest of the bar fills at a steady pace: from 0.6 it takes 0.4 * 5 = 2 seconds. The wait
    // below lasts as long as the tween. A cached bundle skips both.
    const float seconds = (1 - fill.fillAmount) * kWholeBarSeconds;
    tween::Field(fill, fill.fillAmount, 1, seconds);
    co_await Seconds(seconds);
  }
  // Another icon may have taken the manager's one place meanwhile.
  if (bundle && !bundle->ScenePaths().empty()) Open(bundle->ScenePaths().front());
}

void MenuItemController::LoadScene(const std::string& nameOfScene) {
  if (!AssetBundleManager::activeAssetBundle) return;
  for (const std::string& path : AssetBundleManager::activeAssetBundle->ScenePaths()) {
    // Matches part of a path regardless of ASCII case and opens the first hit; without one nothing
    // happens.
    if (AsciiLower(path).find(AsciiLower(nameOfScene)) != std::string::npos) return Open(path);
  }
}

}  // namespace EngineUtils

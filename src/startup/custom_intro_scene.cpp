/*
 * Chains callbacks: the end of the intro starts the bundle download, progress reports fill the
 * bar, and completion moves on to the target scene. A failed download is logged and starts no
 * move.
 */
#include "startup/custom_intro_scene.h"

#include "content/asset_bundle_manager.h"
#include "content/fill_bar.h"
#include "engine/core/log.h"
#include "shell/audio/sound_effect.h"

namespace EngineUtils {

using namespace engine;

// The bar has to exist before the download starts, since ShowProgress dereferences it.
void CustomIntroScene::StartGame() { progresBar = CreateFillBar(progresBarPrefab, *CanvasGO); }

Task CustomIntroScene::SetAnimation() {
  skeletonIntro = PlayIntro({*this, &CustomIntroScene::OnEndSkeletonTrigger});
  SoundManager::Audio::SoundEffect::PlaySound(audioController, PlayFromList("bg", audioFiles));
  co_await NextFrame();
}

void CustomIntroScene::OnEndSkeletonTrigger(TrackEntry*) {
  const auto settings = Resources::Load<BundlesController>(BundlesController::kResource);
  if (!settings) return log::Fault("There is no settings asset {}", BundlesController::kResource);
  StartRoutine(AssetBundleManager::DownloadBundle(settings->productName, {*this, &CustomIntroScene::ShowProgress},
                                                  {*this, &CustomIntroScene::OnDownloadCompleted},
                                                  {*this, [] { log::Info("Download failed"); }}));
}

void CustomIntroScene::ShowProgress(float progress) { ShowFill(*progresBar, progress); }

}  // namespace EngineUtils

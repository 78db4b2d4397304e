#pragma once

#include "engine/bundle/bundle.h"
#include "engine/core/scenes.h"
#include "startup/initial_settings.h"

namespace EngineUtils {

// The start-up that fetches the product's bundle after the intro, and moves on only once it has arrived.
class CustomIntroScene : public InitialSettings {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonIntro;
  engine::Ref<engine::Object> CanvasGO;
  engine::Ref<engine::Object> progresBar;
  // Has a child "progress" with a filled image.
  engine::Template progresBarPrefab;

 protected:
  void StartGame() override;
  engine::Task SetAnimation() override;

 private:
  void OnEndSkeletonTrigger(engine::TrackEntry* trackEntry);
  void ShowProgress(float progress);
  void OnDownloadCompleted(engine::Ref<engine::Bundle>, bool /*isCached*/) { MoveToTargetScene(); }
};

}  // namespace EngineUtils

/*
 * Lights pictures whose threshold the progress has reached, by fading their alpha. SetFillAmount
 * fades them all together and leaves currentProgress alone, while ColorImages goes through them in
 * turn and records how far it came.
 */
#include "content/loading_indicator.h"

#include "content/pack_menu.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kStepSeconds = 0.1f;

}  // namespace

void LoadingIndicator::SetFillAmount(float value) {
  const auto* launcher = Scenes::Find<GalleryLauncher>();
  if (!launcher || launcher->IsSceneChangeStarted()) return;
  if (value == currentProgress) return log::Info("The same");
  if (value > 0) {
    targetProgress = value;
    log::Info("COUNTER PROGRES");
    UpdateImages(value);
  }
  if (value == 1) log::Info("VALUE IS ONE");
}

void LoadingIndicator::UpdateImages(float progress) {
  for (size_t i = 0; i < images.size(); ++i) {
    tween::Kill(*images[i]);
    // With four pictures the thresholds are 0, 0.25, 0.5 and 0.75, so a progress of 0.5 lights the
    // first three.
    tween::Fade(*images[i], Threshold(i) <= progress ? 1 : kDim.a, kFadeSeconds);
  }
}

void LoadingIndicator::TurnOfIndicator() {
  for (const Ref<Image>& image : images) image->color = kDim;
}

Task LoadingIndicator::ColorImages(float targetValue) {
  for (size_t i = 0; i < images.size(); ++i) {
    const bool wasLit = Threshold(i) <= currentProgress;
    const bool isLit = wasLit || Threshold(i) <= targetValue;
    // Pictures already lit are set at once and never dimmed. With four of them, going from 0.25 to
    // 0.75 fades in the third and then the fourth, 0.1 s apart.
    tween::Fade(*images[i], isLit ? 1 : kDim.a, wasLit ? 0 : kFadeSeconds);
    if (isLit && !wasLit) co_await Seconds(kStepSeconds);
  }
  currentProgress = targetValue;
}

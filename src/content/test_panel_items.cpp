/*
 * Glides a row's progress bar to a share of the row's own width: 0.5 on a row 400 wide gives 200,
 * with the height kept.
 */
#include "content/test_panel_items.h"

#include "engine/tween/tweens.h"

using namespace engine;

void CustomBundleItemPrefab::UpdateProgress(float progressValue) {
  constexpr float kSeconds = 0.1f;
  tween::Resize(progressImage, {GetObject().Rect().Width() * progressValue, progressImage->Rect().Height()}, kSeconds);
}

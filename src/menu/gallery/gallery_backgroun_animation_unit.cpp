#include "menu/gallery/gallery_backgroun_animation_unit.h"

#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr Vec2 kHiddenDownPosition{0, -150};
constexpr float kShowPieceSeconds = 0.25f;
constexpr float kShowStaggerSeconds = 0.1f;
// The forward sequence spends this long entering, and as long leaving.
constexpr float kHalfSeconds = 0.5f;
// The scenery stays out of sight this long after it is switched on, while the gallery's curtain lifts.
constexpr float kInvisibleSeconds = 1;

}  // namespace

std::array<GalleryBackgrounAnimationUnit::Corner, 4> GalleryBackgrounAnimationUnit::Corners() const {
  return {{{downLeft, -90, -90}, {downRight, 90, 90}, {leftUp, 90, -90}, {rightUp, 90, -90}}};
}

void GalleryBackgrounAnimationUnit::Created() {
  for (const Corner& corner : Corners()) corner.piece->localRotation = corner.entryDegrees;
  _originalDownPosition = std::exchange(down->Rect().anchoredPosition, kHiddenDownPosition);
  SetUp();
}

// Each animation is run through once in no time, and so learns its start values before anything is drawn. The scenery
// then rests out of sight.
void GalleryBackgrounAnimationUnit::SetUp() {
  InitializeShowAnimation();
  BuildForwardSequence();
  _forwardSequence.Goto(_forwardSequence.Duration());
}

void GalleryBackgrounAnimationUnit::InitializeShowAnimation() {
  _showAnimation = tween::NewSequence();
  _showAnimation.AutoKill(false).Owner(*this);
  float start = 0;
  for (const Corner& corner : Corners()) {
    _showAnimation.Insert(start, tween::LocalRotate(corner.piece, 0, kShowPieceSeconds).Ease(InSine));
    start += kShowStaggerSeconds;
  }
  _showAnimation.Insert(start, tween::AnchorMove(down, _originalDownPosition, kShowPieceSeconds).Ease(InSine));
  _showAnimation.Goto(_showAnimation.Duration());
  _showAnimation.Rewind();
}

Task GalleryBackgrounAnimationUnit::ShowBackground() {
  co_await Seconds(kInvisibleSeconds);
  GetObject().Get<CanvasGroup>().alpha = 1;
}

void GalleryBackgrounAnimationUnit::BuildForwardSequence() {
  _forwardSequence = tween::NewSequence();
  _forwardSequence.AutoKill(false).Owner(*this);
  for (const Corner& corner : Corners()) {
    _forwardSequence.Insert(0, tween::LocalRotate(corner.piece, 0, kHalfSeconds).Ease(InSine))
        .Insert(kHalfSeconds, tween::LocalRotate(corner.piece, corner.exitDegrees, kHalfSeconds).Ease(InSine));
  }
  _forwardSequence.Insert(0, tween::AnchorMove(down, _originalDownPosition, kHalfSeconds).Ease(InSine))
      .Insert(kHalfSeconds, tween::AnchorMove(down, kHiddenDownPosition, kHalfSeconds).Ease(InSine));
}

Task GalleryBackgrounAnimationUnit::PlayShowAnimation() {
  _showAnimation.Restart();
  // Not until it is complete: a hide may turn it round first.
  co_await Until([this] { return !_showAnimation.IsPlaying(); });
}

Task GalleryBackgrounAnimationUnit::PlayHideAnimation() {
  _showAnimation.Goto(_showAnimation.Duration());
  co_await NextFrame();
  _showAnimation.PlayBackwards();
  co_await Until([this] { return !_showAnimation.IsPlaying(); });
}

/*
 * Moves the arrows' parent down a little each frame and puts the lowest arrow on top once its
 * collider is flagged as a trigger. The list stays ordered from lowest to highest, so only its
 * front needs checking. It must not be empty while the component updates; fill it and call
 * LineUpArrows first.
 */
#include "content/downloading_animation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kFallSpeed = 40;  // units per second
constexpr float kMoveSeconds = 0.01f;
constexpr float kLowestArrowY = -89.65f;
constexpr float kArrowGap = 30;
constexpr Vec2 kZonePosition{0, -100};

}  // namespace

void DownloadingAnimation::Enabled() { collider->Rect().anchoredPosition = kZonePosition; }

void DownloadingAnimation::MoveAnimation() {
  MoveContent({0, contentRectTransform->LocalPosition().y - kFallSpeed * Time::Delta()});
  if (images.front()->Get<BoxCollider>().isTrigger) RecycleLowestArrow();
}

void DownloadingAnimation::RecycleLowestArrow() {
  Object& arrow = *images.front();
  Object& top = *images.back();
  // The references above were taken before this step, which makes the old front the back of the
  // list and keeps the order.
  std::ranges::rotate(images, images.begin() + 1);
  arrow.SetLocalPosition(top.LocalPosition() + Vec2(0, top.Rect().Height() + kArrowGap));
  // Were the flag left set, the arrow would be recycled at once on becoming the lowest again.
  arrow.Get<BoxCollider>().isTrigger = false;
}

void DownloadingAnimation::LineUpArrows() {
  for (size_t i = 0; i < images.size(); ++i) {
    // The step is 70 + 30 = 100, so three arrows stand at -89.65, 10.35 and 110.35.
    images[i]->SetLocalPosition({0, kLowestArrowY + float(i) * (kArrowHeight + kArrowGap)});
    images[i]->Get<BoxCollider>().isTrigger = false;
  }
}

void DownloadingAnimation::MoveContentToDefault() {
  KillMotion();
  MoveContent(kContentRest);
}

void DownloadingAnimation::MoveContent(Vec2 position) {
  // Owned by the component, so that KillMotion can end it.
  tween::LocalMove(contentRectTransform, position, kMoveSeconds).Owner(*this);
}

void DownloadingAnimation::KillMotion() { tween::Kill(*this); }

/*
 * Runs a dot through its stages: the marker grows, pulses until tapped, shrinks away, and the
 * small dot grows in its place. Both start at scale 0, and the tween that grew the marker is kept
 * so that it can be played backwards. `_hidden` is set as the shrinking starts and stays set, so a
 * dot reports no further taps.
 */
#include "gameplay/dots/dot_controller.h"

#include "engine/tween/tweens.h"
#include "gameplay/dots/particle_controller.h"

using namespace engine;

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1;
}  // namespace

void DotController::Created() {
  _tapTransform = tap->GetObject();
  _dotTransform = dot->GetObject();
  _tapTransform->SetScale(0);
  _dotTransform->SetScale(0);
}

void DotController::OnPointerDown(PointerEvent& /*event*/) {
  if (!_hidden) OnTap(*this);
}

void DotController::SetActive(bool active) {
  dot->enabled = active;
  tapCollider->enabled = active;
  tap->enabled = active;
  tween::Kill(tap->GetObject());
}

Task DotController::Show() {
  tapCollider->enabled = true;
  co_await ShowTapAnimation();
  // A quick child taps it while it is still growing.
  if (!_hidden) TapIdleAnimation();
}

Task DotController::ShowTapAnimation() {
  tap->enabled = true;
  // Without AutoKill(false) the finished tween would be gone when HideTapAnimation rewinds it.
  _showTapTween = tween::Scale(_tapTransform, 1.f, kGrowSeconds).Ease(OutBack).AutoKill(false).Owner(*this);
  co_await _showTapTween;
}

void DotController::TapIdleAnimation() {
  _idleTapTween =
      tween::Scale(_tapTransform, kPulseScale, kPulseSeconds).Ease(InSine).Loops(kEndless, LoopType::Yoyo).Owner(*this);
}

Task DotController::HideAnimation() {
  co_await HideTapAnimation();
  co_await ShowDotAnimation();
}

Task DotController::HideTapAnimation() {
  _hidden = true;
  // The pulse drives the same scale as the rewind, so it has to stop first.
  _idleTapTween.Kill();
  co_await _showTapTween.SmoothRewind().Rewound();
  // It does not kill itself, so it is released here.
  _showTapTween.Kill();
  tap->enabled = false;
}

Task DotController::ShowDotAnimation() {
  dot->enabled = true;
  co_await tween::Scale(_dotTransform, 1.f, kGrowSeconds).Ease(OutBack).Owner(*this);
}

Task DotController::HideDotAnimation(float duration) {
  co_await tween::Fade(*dot, 0, duration).Owner(*this);
  dot->enabled = false;
}

void DotController::ParticleOnTapAnimation() {
  if (ParticleController::Instance) ParticleController::Instance->ParticlePlay(*tap);
}

/*
 * Leads the player along the chain of dots. Each accepted tap starts JoinDot, which swaps the
 * marker for a dot, fades in the dash behind it and shows the next marker, or reports the finished
 * object after the last one. `_busy` drops taps that arrive while a step must not be interrupted.
 */
#include "gameplay/dots/tap_dot_controller.h"

#include "engine/tween/tweens.h"
#include "gameplay/game_controller_base.h"
#include "shell/audio/audio_clip_extensions.h"

using namespace engine;

namespace {
constexpr float kDashFadeSeconds = 1;
}

void TapDotController::Reset() {
  const Object& parent = *GetObject().Parent();
  contour = parent.Get<SpriteRenderer>();
  dashes.clear();
  for (const Object* dash : parent.Child(0).Children()) dashes.emplace_back(dash->Get<SpriteRenderer>());
  dotControllers.clear();
  for (const Object* place : GetObject().Children()) dotControllers.emplace_back(place->Child(0).Get<DotController>());
}

void TapDotController::Created() {
  for (const auto& dash : dashes) {
    // Enabled but transparent, so that JoinDot only has to fade it in.
    dash->enabled = true;
    dash->color = kWhite.WithAlpha(0);
  }
  for (const auto& dot : dotControllers) {
    dot->OnTap.Add(*this, &TapDotController::OnTap);
    dot->Hide();
  }
}

void TapDotController::ShowFirstTap() { StartTask(ShowFirstDot()); }

Task TapDotController::ShowFirstDot() {
  _busy = true;
  co_await dotControllers.at(0)->Show();
  _busy = false;
}

void TapDotController::OnTap(DotController& dotController) {
  if (_busy) return;
  const auto tapped = std::ranges::find(dotControllers, Ref<DotController>(dotController));
  StartTask(JoinDot(size_t(tapped - dotControllers.begin())));
}

Task TapDotController::JoinDot(size_t index) {
  _busy = true;
  AudioClipExtensions::PlaySound(tapAudio);
  dotControllers.at(index)->ParticleOnTapAnimation();
  co_await dotControllers[index]->HideAnimation();

  Tween dashFade;
  // The first dot has no dash behind it. Tapping dot 3 fades in dash 2 and then shows dot 4.
  if (index > 0) dashFade = tween::Fade(*dashes.at(index - 1), 1, kDashFadeSeconds).Ease(InOutBack).Owner(*this);
  if (index + 1 < dotControllers.size()) {
    // Cleared before the marker grows, so that the next dot can be tapped early.
    _busy = false;
    co_await dotControllers[index + 1]->Show();
  } else {
    co_await dashFade;
    GameControllerBase::Instance->RemoveCurrentObject(GetObject());
    _busy = false;
  }
}

Task TapDotController::HideAllDotsAndDashes(float duration) {
  std::vector<Routine> dotFades;
  // Started without waiting, so that dots, dashes and contour fade together; WhenAll then waits
  // for any dot still running.
  for (const auto& dot : dotControllers) dotFades.push_back(dot->StartTask(dot->HideDotAnimation(duration)));
  for (const auto& dash : dashes) tween::Fade(*dash, 0, duration).Owner(*this);
  // The dashes end in the same frame as the contour.
  co_await tween::Fade(*contour, 0, duration).Owner(*this);
  co_await WhenAll(std::move(dotFades));
}

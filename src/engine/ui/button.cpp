/*
 * Remembers which pointer pressed the button and whether it is still on it, and eases a depth
 * towards 1 or 0 in each LateUpdate. That depth drives both tint and scale. Clicks and submits
 * take a separate path to Click and do not depend on the depth.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

constexpr float kFeedbackSeconds = 0.08f;

}  // namespace

bool Button::IsInteractable() const {
  for (const Object* object = &GetObject(); object; object = object->Parent()) {
    const auto* group = object->Find<CanvasGroup>();
    // A disabled group does not count.
    if (group && group->enabled && !group->interactable) return false;
  }
  return interactable;
}

bool Button::IsHeld() const { return _pointer && _pointerInside && IsInteractable(); }

void Button::OnPointerDown(PointerEvent& event) {
  if (event.button != MouseButton::Left) return;
  _pointer = event;
  _pointerInside = true;
}

void Button::OnPointerUp(PointerEvent& event) {
  // Other pointers leave the press as it is.
  if (_pointer == &event) _pointer = nullptr;
}

void Button::OnPointerEnter(PointerEvent& event) {
  if (_pointer == &event) _pointerInside = true;
}

void Button::OnPointerExit(PointerEvent& event) {
  if (_pointer == &event) _pointerInside = false;
}

void Button::OnPointerClick(PointerEvent& event) {
  if (event.button == MouseButton::Left && IsInteractable()) Click();
}

void Button::OnSubmit(BaseEvent& /*event*/) {
  if (IsInteractable()) Click();
}

void Button::LateUpdate() {
  const float step = Time::RealDelta() / kFeedbackSeconds;
  // A frame of 0.02 seconds moves the depth by a quarter.
  _depth = Clamp01(_depth + (IsHeld() ? step : -step));
  ShowTint(disabledTint == kWhite || IsInteractable() ? kWhite : disabledTint);
  ShowScale();
}

void Button::Disabled() {
  // Goes to rest at once: a depth of 0 gives a factor of 1, so ShowScale divides out what was
  // applied.
  _pointer = nullptr;
  _depth = 0;
  ShowTint(kWhite);
  ShowScale();
}

void Button::ShowTint(Color restingTint) {
  if (!targetGraphic) targetGraphic = GetObject().Find<Graphic>();
  if (targetGraphic) targetGraphic->tint = Lerp(restingTint, pressedTint, _depth);
}

void Button::ShowScale() {
  const float factor = Lerp(1.f, pressedScale, _depth);
  // At rest with nothing applied, the scale is left to others.
  if (factor == 1 && _appliedFactor == 1) return;
  Vec2& scale = GetObject().localScale;
  // A scale that someone else has set meanwhile is the new resting scale; a mere flip is not.
  if (abs(scale) == abs(_appliedScale)) scale /= _appliedFactor;
  scale *= factor;
  _appliedFactor = factor;
  _appliedScale = scale;
}

}  // namespace engine

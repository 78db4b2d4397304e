#pragma once

#include "engine/core/event.h"
#include "engine/input/events.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

// One dot of the outline: first a pulsing marker to tap, then a small dot that stays.
class DotController : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Event<DotController&> OnTap;
  engine::Ref<engine::SpriteRenderer> dot;
  engine::Ref<engine::Collider> tapCollider;
  engine::Ref<engine::SpriteRenderer> tap;

  // Completes when the marker has grown in.
  engine::Task Show();
  void Hide() { SetActive(false); }
  // Shrinks the marker away and grows the dot in its place.
  engine::Task HideAnimation();
  engine::Task HideDotAnimation(float duration);
  void ParticleOnTapAnimation();

  void OnPointerDown(engine::PointerEvent& event) override;

 protected:
  void Created() override;

 private:
  void SetActive(bool active);
  engine::Task ShowTapAnimation();
  engine::Task HideTapAnimation();
  engine::Task ShowDotAnimation();
  void TapIdleAnimation();

  engine::Ref<engine::Object> _tapTransform;
  engine::Ref<engine::Object> _dotTransform;
  engine::Tween _showTapTween;
  engine::Tween _idleTapTween;
  // From the moment it is tapped.
  bool _hidden = false;
};

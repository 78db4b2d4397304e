#pragma once

#include "engine/core/event.h"
#include "engine/input/events.h"
#include "engine/render/drawable.h"

namespace engine {

// Takes the presses on the graphics of its object and of those below it, also while it is not interactable.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler,
               public ISubmitHandler {
 public:
  Event<> onClick;
  bool interactable = true;

  // What is tinted; by default the graphic of its own object. White is no tint.
  Ref<Graphic> targetGraphic;
  Color pressedTint{0.88f, 0.88f, 0.88f};
  Color disabledTint = kWhite;
  // Multiplies the object's scale while it is pressed. Leave it at 1 where something else reacts to the press.
  float pressedScale = 1;

  // Its own flag, and that of every canvas group above it.
  bool IsInteractable() const;
  // True while a pointer that pressed it is down and on it.
  bool IsHeld() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit(BaseEvent& event) override;

 protected:
  void LateUpdate() override;
  void Disabled() override;
  virtual void Click() { onClick(); }

 private:
  void ShowTint(Color restingTint);
  void ShowScale();

  Ref<PointerEvent> _pointer;
  bool _pointerInside = false;
  // Eases from 0 at rest to 1 when held.
  float _depth = 0;
  float _appliedFactor = 1;
  Vec2 _appliedScale{};
};

}  // namespace engine

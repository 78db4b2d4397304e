#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/drag/drag_condition.h"
#include "gameplay/drag/move_animation_controller_base.h"

// Makes an item follow the pointer, keeps it on screen and lets a matching target take it. Its object also needs a
// MoveAnimationControllerBase, a DragConditionBase, a collider and a renderer.
class DragAndDropSystem : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::ITriggerHandler {
 public:
  static inline engine::Ref<DragAndDropSystem> CurrentDraggingObject;

  // The item ignores presses and drags unless this is set.
  bool active = true;
  // Keeps the point at which the item was grabbed under the pointer.
  bool enableInternalDragOffset = true;
  bool killTweensOnDrag = false;
  engine::Vec2 dragOffset{};
  // A placed item loses this component and its collider.
  bool destroySelf = true;

  bool IsDragging() const { return _isDragging; }
  void DoForceMissDrag();

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Created() override;
  void Update() override;

 private:
  static constexpr size_t kMostHits = 10;

  // Cancels the pointer's drag unless the item is playable and `condition` holds.
  bool Accepts(engine::PointerEvent& event, bool condition) const;
  engine::Vec2 PointerInWorld(const engine::PointerEvent& event) const;
  engine::Vec2 KeptOnScreen(engine::Vec2 position) const;
  std::span<const engine::RaycastHit> HitsUnder(const engine::PointerEvent& event);
  float SquaredDistanceTo(const engine::Object& other) const;
  MoveResult Predict(const engine::Object* target) const;
  void PlaceIfCorrect(engine::Object& target, engine::PointerEvent& event);
  void Place(engine::Object& target);
  MoveAnimationControllerBase::Chain EndOfDrag(bool destroysCollider);

  engine::Ref<DragConditionBase> _dragCondition;
  engine::Ref<MoveAnimationControllerBase> _moveAnimationController;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::Camera> _mainCamera;
  // At the last accepted press.
  engine::Vec2 _originalPosition{};
  engine::Vec2 _originalLocalPosition{};
  engine::Vec2 _dragOffset{};
  std::array<engine::RaycastHit, kMostHits> _raycastHit2Ds;
  bool _wasPointerDown = false;
  bool _isDragging = false;
  // On its way into a target, which must not count it twice.
  bool _isBeingPlaced = false;
  engine::Rect _lastView;
};

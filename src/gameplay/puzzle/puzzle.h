#pragma once

#include "engine/render/sprite_renderer.h"
#include "gameplay/drag/drag_and_drop_system.h"

// One piece or one slot.
class Puzzle {
 public:
  engine::Ref<engine::Object> transform;
  engine::Ref<Game6::NumberDragCondition> numberDragCondition;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  explicit Puzzle(engine::Object& object)
      : transform(object),
        numberDragCondition(object.Get<Game6::NumberDragCondition>()),
        spriteRenderer(object.Get<engine::SpriteRenderer>()) {}

  // Null for a slot, and for a piece that has been placed.
  engine::Ref<::DragAndDropSystem> DragAndDropSystem() {
    if (!_dragAndDropSystem) _dragAndDropSystem = numberDragCondition->GetObject().Find<::DragAndDropSystem>();
    return _dragAndDropSystem;
  }
  void SetAlpha(float alpha) const { spriteRenderer->color.a = alpha; }

 private:
  engine::Ref<::DragAndDropSystem> _dragAndDropSystem;
};

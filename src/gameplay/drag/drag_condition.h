#pragma once

#include "engine/core/object.h"

enum class MoveResult { Correct, Wrong, Miss };
enum class EntityType { Item, Slot };

// Says which targets an item accepts. Items and targets both carry one.
class DragConditionBase : public engine::Component {
 public:
  EntityType entityType = EntityType::Item;

  virtual bool IsDifferentEntityTypes(const DragConditionBase* obj) const {
    return obj && obj->entityType != entityType;
  }
  virtual bool CheckCondition(const DragConditionBase* obj) const = 0;
};

namespace Game6 {

// Accepts whatever has the same number.
class NumberDragCondition : public DragConditionBase {
 public:
  int number = 0;

  bool CheckCondition(const DragConditionBase* obj) const override {
    const auto* numbered = dynamic_cast<const NumberDragCondition*>(obj);
    return numbered && numbered->number == number;
  }
};

}  // namespace Game6

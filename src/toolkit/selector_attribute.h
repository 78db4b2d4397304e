#pragma once

#include <typeindex>

namespace EngineUtils::Selector {

// Says which type a field's value is chosen from.
struct SelectorAttribute {
  const std::type_index TargetType;

  explicit SelectorAttribute(std::type_index type) : TargetType(type) {}
};

}  // namespace EngineUtils::Selector

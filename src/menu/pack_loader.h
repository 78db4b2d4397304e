#pragma once

#include <string>

#include "engine/core/component.h"

// Tells which pack a card opens, by its menu name.
class PackLoader : public engine::Component {
 public:
  std::string packName;

  const std::string& PackName() const { return packName; }
};

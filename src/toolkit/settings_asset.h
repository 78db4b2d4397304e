#pragma once

#include <string>

#include "engine/core/ref.h"

namespace VantoroUtils {

// Data that scenes share for the whole run. It is registered with Resources, and lives in memory only.
class SettingsAsset : public engine::Tracked {
 public:
  std::string name;
};

}  // namespace VantoroUtils

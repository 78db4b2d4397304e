#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "toolkit/app_section.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage {

// The preferences store under keys that carry the product, a section and a name.
class AppPlayerPrefs {
 public:
  // Gives each version of the app keys of its own.
  static inline engine::RunScoped<bool> isDebug{false};

  static void SetString(AppSection section, AppStorageKey key, std::string_view value);
  static void SetFloat(AppSection section, AppStorageKey key, float value);
  static std::string GetString(AppSection section, AppStorageKey key, std::string_view defaultValue = {});
  static float GetFloat(AppSection section, AppStorageKey key, float defaultValue);
  // Appends `partValue` and a comma.
  static void AddString(AppSection section, AppStorageKey key, std::string_view partValue,
                        std::string_view defaultValue = {});

  static std::string GetKey(AppSection section, AppStorageKey key);
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage

#pragma once

#include <string>
#include <string_view>

#include "engine/locale/language_table.h"

// Finds resources that exist once per language. It follows the device, or a code chosen by hand, not the catalogue.
class Locale {
 public:
  static constexpr std::string_view _shortCodeKey = "shord-code";
  static constexpr std::string_view defaultLanguage = "English";
  static const engine::locale::LanguageTable<std::string_view> ShortCodeOfLanguage;

  // The name of the language's folder, in lower case.
  static std::string CurrentLanguage();
  // The device's whole tag, such as "zh-Hant-TW".
  static std::string GetDeviceShortCode();
  // Overrides the device from now on, in later runs too.
  static void SetShortCode(std::string_view code);
  // The path in the current language's folder if there is a resource, else the one in the English folder.
  static std::string LocalizedPathForResources(std::string_view nameOfFile);

 private:
  static std::string GetShortCode();
};

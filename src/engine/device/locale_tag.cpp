/*
 * Turns the locale in the environment into a phone's language tag by cutting it into language and
 * region, and adding a script for Chinese.
 */
#include "engine/device/locale_tag.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

bool IsLanguageCode(std::string_view text) {
  return (text.size() == 2 || text.size() == 3) &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string_view ChineseScript(std::string_view region) {
  return region == "TW" || region == "HK" || region == "MO" ? "Hant" : "Hans";
}

}  // namespace

std::string LocaleTagFromPosix(std::string_view locale) {
  // Drops the encoding and modifier: de_DE.UTF-8@euro becomes de_DE.
  locale = locale.substr(0, locale.find_first_of(".@:"));
  const std::size_t separator = locale.find('_');
  const std::string_view language = locale.substr(0, separator);
  const std::string_view region = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
  // C and POSIX are in capitals, so they fail the test and give the default.
  if (!IsLanguageCode(language)) return "en-US";
  std::string tag(language);
  // Without a region the script is Hans, so zh gives zh-Hans, while zh_HK gives zh-Hant-HK.
  if (language == "zh") tag.append("-").append(ChineseScript(region));
  if (!region.empty()) tag.append("-").append(region);
  return tag;
}

std::string LocaleTagFromEnvironment() {
  // The order is POSIX precedence, and an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return LocaleTagFromPosix(value);
  }
  return LocaleTagFromPosix("C");
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

// A POSIX locale as a phone would name it: de_DE.UTF-8 is de-DE, zh_TW is zh-Hant-TW, and C is en-US.
std::string LocaleTagFromPosix(std::string_view locale);

// The language that the desktop's user reads.
std::string LocaleTagFromEnvironment();

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

// In lower case; empty when the address has none.
std::string UrlScheme(std::string_view url);

// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

// Scheme and header names are ASCII and compare without case.
std::string AsciiLower(std::string_view text);

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

// In lower case; empty when the address has none.
std::string UrlScheme(std::string_view url);

// Whether it is an http or https address, the only kinds that are ever fetched.
bool IsWebAddress(std::string_view url);

// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

}  // namespace engine

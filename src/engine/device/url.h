#pragma once

#include <string>
#include <string_view>

namespace engine {

// In lower case; empty when the address has none.
std::string UrlScheme(std::string_view url);

// Whether it is an http or https address, the only kinds that are ever fetched.
bool IsWebAddress(std::string_view url);

// Why no request could ever reach the address, such as a port out of range; empty when one could.
std::string WhyUnreachable(const std::string& url);

// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

}  // namespace engine

#include "engine/device/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/strings.h"

namespace engine {
namespace {

std::string HostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return {};
  std::string host = AsciiLower(text);
  curl_free(text);
  return host;
}

}  // namespace

std::string UrlScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  return colon == std::string_view::npos ? std::string() : AsciiLower(url.substr(0, colon));
}

bool IsWebAddress(std::string_view url) {
  const std::string scheme = UrlScheme(url);
  return (scheme == "http" || scheme == "https") && url.find('\0') == std::string_view::npos;
}

bool IsLoopbackUrl(const std::string& url) {
  const std::string host = HostOf(url);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace engine

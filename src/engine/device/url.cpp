/*
 * Takes web addresses apart and judges them. UrlScheme and IsWebAddress look only at the text,
 * while the other two have libcurl parse the address. Each call parses afresh and shares no state.
 */
#include "engine/device/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/strings.h"

namespace engine {
namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// As the HTTP client reads it.
ParsedUrl Parse(const std::string& url, CURLUcode& result) {
  ParsedUrl parsed(curl_url(), curl_url_cleanup);
  // With no flags set, libcurl refuses an address without a scheme, or with one it does not know.
  result = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  return parsed;
}

std::string PartOf(const ParsedUrl& parsed, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
  std::string value = text;
  curl_free(text);
  return value;
}

std::string HostOf(const std::string& url) {
  CURLUcode result = CURLUE_OK;
  const ParsedUrl parsed = Parse(url, result);
  return result == CURLUE_OK ? AsciiLower(PartOf(parsed, CURLUPART_HOST)) : std::string();
}

}  // namespace

std::string UrlScheme(std::string_view url) {
  // Whatever stands before the first colon counts, so "localhost:80" gives "localhost".
  const std::size_t colon = url.find(':');
  return colon == std::string_view::npos ? std::string() : AsciiLower(url.substr(0, colon));
}

bool IsWebAddress(std::string_view url) {
  const std::string scheme = UrlScheme(url);
  // A null character would end the address early in Parse, which passes it on as a C string.
  return (scheme == "http" || scheme == "https") && url.find('\0') == std::string_view::npos;
}

std::string WhyUnreachable(const std::string& url) {
  CURLUcode result = CURLUE_OK;
  const ParsedUrl parsed = Parse(url, result);
  if (result != CURLUE_OK) return curl_url_strerror(result);
  // The client takes it, but no connection can be made to it.
  if (PartOf(parsed, CURLUPART_PORT) == "0") return "Port 0 cannot be connected to";
  return {};
}

bool IsLoopbackUrl(const std::string& url) {
  const std::string host = HostOf(url);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace engine

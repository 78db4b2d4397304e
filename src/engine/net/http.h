#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace engine {

class AtomicFile;

enum class WebResult {
  InProgress,
  Success,
  ConnectionError,      // offline, refused, cut short, stalled or aborted
  ProtocolError,        // the server answered with an error status
  DataProcessingError,  // the answer is too large, cannot be stored or is not what was asked for
};

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
  static constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;

  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string body;
  std::string contentType;
  // When set, a successful answer is streamed into this file. Committing it is left to the caller.
  std::shared_ptr<AtomicFile> file;
  std::size_t maxBytes = kMaxBodyBytes;
};

// A transfer that stays slower than this for the whole window fails as a connection error: a server that trickles its
// answer never falls silent for long enough to count as stalled.
struct LeastRate {
  long bytesPerSecond = 1024;
  std::chrono::seconds window{30};
};

struct HttpResponse {
  WebResult result = WebResult::InProgress;
  std::string error;
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

}  // namespace engine

#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>
#include <string_view>

#include "engine/net/http_worker.h"

namespace engine {

// The worker's side of a transfer: a curl handle that is part of `multi` for as long as this object lives.
class CurlTransfer {
 public:
  CurlTransfer(CURLM* multi, std::shared_ptr<HttpTransfer> transfer);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  CURL* Handle() const { return _handle; }
  bool IsOver() const { return _transfer->finished || _transfer->cancelled; }
  void Finish(CURLcode code);
  void FinishIfStalled();

 private:
  using Clock = std::chrono::steady_clock;

  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);
  static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);

  void SetConnectionRules();
  void SetMethod();
  bool Receive(std::string_view bytes);
  bool Refuse(std::string reason);
  int Status() const;

  CURLM* _multi;
  CURL* _handle = curl_easy_init();
  curl_slist* _requestHeaders = nullptr;
  std::shared_ptr<HttpTransfer> _transfer;
  std::size_t _received = 0;
  std::string _refusal;
  // What curl says went wrong, beyond its code.
  std::array<char, CURL_ERROR_SIZE> _errorText{};
  Clock::time_point _lastHeard = Clock::now();
};

}  // namespace engine

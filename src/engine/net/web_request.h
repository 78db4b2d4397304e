#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/net/http.h"

namespace engine {

// An http or https request, sent as it is made. What it reports changes only at the start of a frame, so it is never
// done in the frame that made it. While the device is offline it ends as a connection error and contacts nothing.
// Copies share the request, and dropping the last one aborts it, so it ends with the coroutine that holds it.
//
//   const WebRequest request = WebRequest::Get(url);
//   co_await request;
//   if (request.Succeeded()) Use(request.Text());
class WebRequest {
 public:
  static WebRequest Get(std::string url);
  static WebRequest Head(std::string url);
  static WebRequest Post(std::string url, std::string body, std::string contentType = "application/json");
  // Streams the answer into `file`, which is replaced only by a whole, successful answer.
  static WebRequest Download(std::string url, const std::filesystem::path& file);
  static WebRequest Send(HttpRequest request);

  // How long a request sent from now on may hear nothing before it ends as a connection error. Real time.
  static void SetStallTimeout(std::chrono::milliseconds timeout);
  // How slow a request sent from now on may be for how long. Real time.
  static void SetLeastRate(LeastRate rate);

  Wait operator co_await() const;
  bool IsDone() const { return Result() != WebResult::InProgress; }
  bool Succeeded() const { return Result() == WebResult::Success; }
  WebResult Result() const;
  // From 0 to 1; it stays 0 until the end when the server does not tell the length.
  float Progress() const;
  // Ends a running request at once, as a connection error.
  void Abort() const;

  const std::string& Url() const;
  const std::string& Error() const;
  std::optional<std::string> Header(std::string_view name) const;
  // The bytes of the body, also those of an error page. Empty when they went into a file.
  const std::string& Text() const;

 private:
  class Client;
  struct State;

  explicit WebRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}

  std::shared_ptr<State> _state;
};

}  // namespace engine

/*
 * Answers HTTP requests on a loopback port from canned replies and folders, spoiled by the faults
 * that a test sets meanwhile. Handle runs on the server's threads: it notes the request, waits out
 * a hold, picks the reply and hands the body to a sender that runs after it. The maps and the
 * request list are shared with the test's thread under one mutex, and Release wakes the waiting
 * answers through `released`.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/store/files.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
// A held, stalled or trickling answer keeps its thread busy, so other requests need threads of
// their own.
constexpr std::size_t kThreads = 16;
constexpr std::size_t kFlippedBytes = 8;
constexpr std::size_t kMaxFileBytes = 512 * engine::files::kMebibyte;
constexpr std::chrono::milliseconds kTrickleInterval{50};

struct Reply {
  int status = 404;
  std::string body = "Not Found";
  std::string location;
};

void FlipMiddle(std::string& bytes) {
  // A body of 100 bytes has bytes 50 to 57 inverted; a very short one ends the loop early, and the
  // length stays the same.
  const std::size_t middle = bytes.size() / 2;
  for (std::size_t i = middle; i < std::min(bytes.size(), middle + kFlippedBytes); ++i) bytes[i] ^= '\xff';
}

}  // namespace

struct LoopbackServer::State {
  // The caller holds the mutex. Prefixes are tried in the map's string order, and a file that
  // cannot be read passes the search on to the next matching folder.
  Reply ReplyTo(const std::string& path) const {
    if (const auto canned = replies.find(path); canned != replies.end()) return canned->second;
    for (const auto& [prefix, folder] : folders) {
      if (!path.starts_with(prefix)) continue;
      auto body = engine::files::Read(folder.string() + "/" + path.substr(prefix.size()), kMaxFileBytes);
      if (body) return {200, std::move(*body)};
    }
    return {};
  }

  // The caller holds the mutex. When several parts match, the first in string order wins, not the
  // first one set.
  std::optional<Fault> FaultOf(const std::string& path) const {
    for (const auto& [part, fault] : faults) {
      if (path.find(part) != std::string::npos) return fault;
    }
    return std::nullopt;
  }

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before the hold, so a test can see that a held request has arrived.
    requests.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
    // The wait gives up the mutex, so other requests and Release can go on.
    released.wait(lock, [&] { return FaultOf(request.path) != Fault::Hold; });
    // Looked up again, since the fault may have changed during the wait.
    const std::optional<Fault> fault = FaultOf(request.path);
    Reply reply = ReplyTo(request.path);
    if (fault == Fault::NotFound) reply = {};
    if (fault == Fault::ServerError) reply = {500, "Internal Server Error"};
    if (fault == Fault::HtmlPage) reply = {200, "<html><body>Please sign in to use this network.</body></html>"};
    if (fault == Fault::FlipBytes) FlipMiddle(reply.body);
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    // Both senders only store a callback here; it takes the mutex itself, once this method has let
    // go of it.
    if (fault == Fault::Trickle) return Trickle(request.path, std::move(reply.body), response);
    if (!reply.body.empty()) SendInHalves(request.path, std::move(reply.body), fault == Fault::CutBody, response);
  }

  void Trickle(const std::string& path, std::string body, httplib::Response& response) {
    const std::size_t size = body.size();
    auto send = [this, path, body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
      std::size_t sent = 0;
      for (; sent < body.size() && IsTrickling(path); ++sent) {
        if (!sink.write(body.data() + sent, 1)) return false;
      }
      return sink.write(body.data() + sent, body.size() - sent);
    };
    response.set_content_provider(size, kContentType, std::move(send));
  }

  // Waits for the next byte's turn.
  bool IsTrickling(const std::string& path) {
    std::unique_lock lock(mutex);
    // When the 50 ms run out with the fault still set, wait_for gives false and this gives true;
    // Release ends the wait early, and the answer is false.
    return !released.wait_for(lock, kTrickleInterval, [&] { return FaultOf(path) != Fault::Trickle; });
  }

  void SendInHalves(const std::string& path, std::string body, bool cut, httplib::Response& response) {
    const std::size_t size = body.size();
    auto send = [this, path, cut, body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
      const std::size_t half = body.size() / 2;
      // A body of 7 bytes goes out as 3 and 4. The full size was announced, so returning false
      // after the first half leaves the client with too little.
      if (!sink.write(body.data(), half) || cut) return false;
      WaitWhileStalled(path);
      return sink.write(body.data() + half, body.size() - half);
    };
    response.set_content_provider(size, kContentType, std::move(send));
  }

  void WaitWhileStalled(const std::string& path) {
    std::unique_lock lock(mutex);
    released.wait(lock, [&] { return FaultOf(path) != Fault::Stall; });
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  std::map<std::string, std::filesystem::path> folders;
  std::map<std::string, Reply> replies;
  std::map<std::string, Fault> faults;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  httplib::Server& server = _state->server;
  // The raw pointer holds because the destructor joins the server's thread before the state goes.
  const auto handle = [state = _state.get()](const auto& request, auto& response) { state->Handle(request, response); };
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the destructor for seconds
  server.set_tcp_nodelay(true);
  server.set_socket_options([](socket_t) {});  // the default shares the port with tests that run beside this one
  // Bound before the thread starts, so Url knows the port when the constructor returns.
  _state->port = server.bind_to_any_port(kHost);
  if (_state->port < 0) throw std::runtime_error("No free loopback port");
  _state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Held and stalled answers must be let go first: the server's end waits for its worker threads,
  // which would otherwise wait for a Release that never comes.
  Release();
  _state->server.stop();
  _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://" + std::string(kHost) + ":" + std::to_string(_state->port) + path;
}

void LoopbackServer::ServeFolder(const std::string& pathPrefix, const std::filesystem::path& folder) {
  const std::lock_guard lock(_state->mutex);
  _state->folders[pathPrefix] = folder;
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(_state->mutex);
  _state->replies[path] = {status, std::move(body)};
}

void LoopbackServer::Redirect(const std::string& path, const std::string& location) {
  const std::lock_guard lock(_state->mutex);
  _state->replies[path] = {302, "", location};
}

void LoopbackServer::Break(const std::string& pathPart, Fault fault) {
  const std::lock_guard lock(_state->mutex);
  _state->faults[pathPart] = fault;
}

void LoopbackServer::Release() {
  // Clearing under the mutex means that a waiter cannot check the old faults and then miss the
  // wake-up.
  const std::lock_guard lock(_state->mutex);
  _state->faults.clear();
  _state->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& method,
                                                              const std::string& pathPart) const {
  const std::lock_guard lock(_state->mutex);
  std::vector<Request> matching = _state->requests;
  std::erase_if(matching, [&](const Request& request) {
    return (!method.empty() && request.method != method) || request.path.find(pathPart) == std::string::npos;
  });
  return matching;
}

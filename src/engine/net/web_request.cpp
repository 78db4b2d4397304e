/*
 * Sends web requests and settles them on the main thread. Send fills a State and gives it to the
 * Client, which starts a transfer on the worker. In the results phase the Client has each State
 * that is still in progress look at its transfer, and End fixes the outcome. Callers read only the
 * State, so they do not touch a response the worker may still be writing.
 */
#include "engine/net/web_request.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/url.h"
#include "engine/net/http_worker.h"
#include "engine/store/atomic_file.h"
#include "engine/store/files.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kDefaultStallTimeout{15};
constexpr const char* kOffline = "The device is offline";
// In the order of HttpMethod.
constexpr const char* kMethodNames[] = {"GET", "HEAD", "POST"};

}  // namespace

// The main thread's view of a request.
struct WebRequest::State {
  // Cancels a transfer still under way; for a request that has already ended, Fail returns at
  // once.
  ~State() { Fail("The request was dropped"); }

  // Takes over what the worker has found out since the last frame.
  void Update() {
    // Without a transfer, Client::Send turned the request down, for its address or for being
    // offline. The address is tested again to tell which.
    if (!transfer) return Fail(IsWebAddress(url) ? kOffline : "Not an http or https address");
    if (!Device::Current().IsOnline()) return Fail(kOffline);
    progress = transfer->progress;
    if (!transfer->finished) return;
    End(std::move(transfer->response));
    // What the app does about it may say neither where it was sent nor why it failed.
    if (response.result != WebResult::Success)
      log::Warning("{} {} failed: {}", kMethodNames[int(method)], url, response.error);
  }

  void Fail(std::string error) {
    // The first outcome stands. The check also guards the next line, since End clears `transfer`
    // but leaves `worker` set. `worker` is empty for a request that was not sent, so the missing
    // transfer is not touched then either.
    if (response.result != WebResult::InProgress) return;
    if (const auto thread = worker.lock()) thread->Cancel(*transfer);
    End({WebResult::ConnectionError, std::move(error)});
  }

  void End(HttpResponse outcome) {
    // The commit comes before the result is stored, so nobody sees a success whose file is not in
    // place. If a 200 answer cannot be committed, it becomes a DataProcessingError that keeps
    // status 200 but loses its headers and body.
    if (outcome.result == WebResult::Success && commitsFile && !file->Commit()) {
      outcome = {WebResult::DataProcessingError, file->Error(), outcome.status};
    }
    response = std::move(outcome);
    if (response.result == WebResult::Success) {
      progress = 1;
    } else if (file) {
      files::Remove(file->TemporaryPath());  // now, and not when the worker gets round to it
    }
    file.reset();
    transfer.reset();
  }

  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpResponse response;
  float progress = 0;
  std::shared_ptr<AtomicFile> file;
  bool commitsFile = false;
  std::shared_ptr<HttpTransfer> transfer;  // null when the request was not sent
  // Weak, so that a request held for long does not keep the worker thread alive. Once the worker
  // is gone there is nothing left to cancel.
  std::weak_ptr<HttpWorker> worker;
};

class WebRequest::Client : public System {
 public:
  std::chrono::milliseconds stallTimeout = kDefaultStallTimeout;
  LeastRate leastRate;

  void Send(const std::shared_ptr<State>& state, HttpRequest request) {
    // Listed before the checks, so that a request that cannot be sent still gets the Update that
    // fails it.
    _running.push_back(state);
    if (!IsWebAddress(request.url) || !Device::Current().IsOnline()) return;
    if (!_worker) _worker = std::make_shared<HttpWorker>();
    state->worker = _worker;
    // These fill the first members of HttpTransfer in the order of their declaration. The limits
    // are copied, so later changes to them leave this transfer alone.
    state->transfer = std::make_shared<HttpTransfer>(std::move(request), stallTimeout, leastRate);
    _worker->Start(state->transfer);
  }

  void Run(Phase phase) override {
    if (phase != Phase::Results) return;
    std::erase_if(_running, [](const std::weak_ptr<State>& running) {
      const auto state = running.lock();
      return !state || state->response.result != WebResult::InProgress;
    });
    // Every lock succeeds, as expired entries were erased just above. A request that ends here
    // stays listed until the next pass.
    for (const auto& running : _running) running.lock()->Update();
  }

 private:
  // Weak, so that dropping the last WebRequest destroys its State although it is still listed.
  std::vector<std::weak_ptr<State>> _running;
  std::shared_ptr<HttpWorker> _worker;  // made for the first request: a run without any never starts curl
};

WebRequest WebRequest::Get(std::string url) { return Send({.url = std::move(url)}); }

WebRequest WebRequest::Head(std::string url) { return Send({HttpMethod::Head, std::move(url)}); }

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
  return Send({HttpMethod::Post, std::move(url), std::move(body), std::move(contentType)});
}

WebRequest WebRequest::Download(std::string url, const std::filesystem::path& file) {
  WebRequest request = Send({.url = std::move(url), .file = std::make_shared<AtomicFile>(file)});
  // This is early enough after sending, because only a later Update can reach the commit.
  request._state->commitsFile = true;
  return request;
}

WebRequest WebRequest::Send(HttpRequest request) {
  auto state = std::make_shared<State>();
  // Copied before the request is moved into the transfer.
  state->method = request.method;
  state->url = request.url;
  state->file = request.file;
  Service<Client>().Send(state, std::move(request));
  return WebRequest(std::move(state));
}

void WebRequest::SetStallTimeout(std::chrono::milliseconds timeout) { Service<Client>().stallTimeout = timeout; }
void WebRequest::SetLeastRate(LeastRate rate) { Service<Client>().leastRate = rate; }

Wait WebRequest::operator co_await() const {
  // The wait holds its own copy, so awaiting a temporary does not drop the request.
  return Until([request = *this] { return request.IsDone(); });
}

WebResult WebRequest::Result() const { return _state->response.result; }
float WebRequest::Progress() const { return _state->progress; }
void WebRequest::Abort() const { _state->Fail("The request was aborted"); }

const std::string& WebRequest::Url() const { return _state->url; }
const std::string& WebRequest::Error() const { return _state->response.error; }
const std::string& WebRequest::Text() const { return _state->response.body; }

std::optional<std::string> WebRequest::Header(std::string_view name) const {
  const auto& headers = _state->response.headers;
  // The keys are in lower case, so "Content-Type" is looked up as "content-type".
  const auto found = headers.find(AsciiLower(name));
  return found == headers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine

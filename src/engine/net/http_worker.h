#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http.h"

namespace engine {

// One request on its way, shared between the main thread and the worker.
struct HttpTransfer {
  HttpRequest request;
  std::chrono::milliseconds stallTimeout{};
  LeastRate leastRate;
  std::atomic<float> progress = 0;
  std::atomic<bool> cancelled = false;
  std::atomic<bool> finished = false;
  HttpResponse response;  // the worker's until `finished`
};

// The thread that runs every transfer. Destroying it drops those still running.
class HttpWorker {
 public:
  HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;
  ~HttpWorker();

  void Start(std::shared_ptr<HttpTransfer> transfer);
  void Cancel(HttpTransfer& transfer);

 private:
  void Run();
  std::vector<std::shared_ptr<HttpTransfer>> TakeNewTransfers();

  void* _multi = nullptr;
  std::mutex _mutex;
  std::vector<std::shared_ptr<HttpTransfer>> _newTransfers;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

}  // namespace engine

/*
 * Drives curl transfers on a thread of its own. Other threads only queue a transfer under the
 * mutex or set its cancel flag, then wake the poll. Each turn of the loop adopts the queue, lets
 * curl work, hands out completion codes, checks for stalls and drops what is over.
 */
#include "engine/net/http_worker.h"

#include <curl/curl.h>

#include <list>
#include <utility>

#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

constexpr int kStallCheckMilliseconds = 50;
constexpr int kIdleMilliseconds = 60'000;

void FinishCompleted(CURLM* multi, std::list<CurlTransfer>& running) {
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
    for (CurlTransfer& transfer : running) {
      if (transfer.Handle() == message->easy_handle) transfer.Finish(message->data.result);
    }
  }
}

}  // namespace

HttpWorker::HttpWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
  _thread = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
  // The flag goes up before the wakeup, or the thread could poll again for up to a minute. The
  // multi handle is cleaned up only after the join.
  _stopping = true;
  curl_multi_wakeup(_multi);
  _thread.join();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
  const std::lock_guard lock(_mutex);
  _newTransfers.push_back(std::move(transfer));
  curl_multi_wakeup(_multi);
}

void HttpWorker::Cancel(HttpTransfer& transfer) {
  transfer.cancelled = true;
  curl_multi_wakeup(_multi);
}

std::vector<std::shared_ptr<HttpTransfer>> HttpWorker::TakeNewTransfers() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_newTransfers, {});
}

void HttpWorker::Run() {
  // A list, because a CurlTransfer can be neither copied nor moved.
  std::list<CurlTransfer> running;
  while (!_stopping) {
    for (auto& transfer : TakeNewTransfers()) running.emplace_back(_multi, std::move(transfer));
    int active = 0;
    curl_multi_perform(_multi, &active);
    FinishCompleted(_multi, running);
    for (CurlTransfer& transfer : running) transfer.FinishIfStalled();
    running.remove_if([](const CurlTransfer& transfer) { return transfer.IsOver(); });
    curl_multi_poll(_multi, nullptr, 0, running.empty() ? kIdleMilliseconds : kStallCheckMilliseconds, nullptr);
  }
}

}  // namespace engine

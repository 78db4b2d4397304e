/*
 * Queues each write's data and callback by path and starts a thread for it that first waits for
 * the path's earlier thread. That chain keeps writes to one path in order, while different paths
 * are written side by side. A task on the main thread watches a flag for each path, then joins the
 * last thread and drops its entries. One mutex guards the pools, but is not held during file
 * writing or callbacks.
 */
#include "toolkit/big_file_transfer.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/service.h"
#include "engine/store/files.h"

using namespace engine;

namespace EngineUtils {

// The writes in flight. A service, so that they outlast any scene.
class BigFileTransfer::Writes : public Tracked {
 public:
  ~Writes() override {
    // Joining the latest thread of a path is enough, as it has joined those before it. It has to
    // happen here, while the pools that the threads use still exist.
    for (auto& [path, thread] : threadPool) thread.join();
  }

  void Begin(std::string data, const std::string& path, OnWriteComplete callback) {
    const std::scoped_lock lock(_mutex);
    dataPool[path].push_back(std::move(data));
    callbackPool[path].push_back(std::move(callback));
    completedFlagPool[path] = false;
    std::thread& latest = threadPool[path];
    // The new thread takes over the earlier one's handle. Assigning over a thread that is still
    // joinable would end the program.
    latest = std::thread([this, path, earlier = std::move(latest)]() mutable {
      if (earlier.joinable()) earlier.join();
      Write(path);
    });
  }

  // Takes the path by value, because the task outlives the caller's string.
  Task Watch(std::string path) {
    co_await NextFrame();
    co_await Until([&] { return ClearIfCompleted(path); });
  }

 private:
  template <class T>
  using Queues = std::map<std::string, std::deque<T>>;

  void Write(const std::string& path) {
    const bool success = files::Write(path, TakeOldest(dataPool, path));
    if (!success) engine::log::Info("Data Not Saved");
    if (success && log) engine::log::Info("data saved!- used threading for path: {}", path);
    // Taken out under the lock but called after it is released, so a slow callback does not hold
    // up Begin or the watches.
    if (const OnWriteComplete callback = TakeOldest(callbackPool, path)) callback(success);
    const std::scoped_lock lock(_mutex);
    // True only when no further write is queued. With A and B queued, A's thread still finds B's
    // data here and leaves the flag false; B's thread then sets it.
    completedFlagPool[path] = !dataPool.contains(path);
  }

  template <class T>
  T TakeOldest(Queues<T>& pool, const std::string& path) {
    const std::scoped_lock lock(_mutex);
    std::deque<T>& queue = pool.at(path);
    T oldest = std::move(queue.front());
    queue.pop_front();
    // An emptied queue is removed, since Write reads the path's absence as nothing left to do.
    if (queue.empty()) pool.erase(path);
    return oldest;
  }

  bool ClearIfCompleted(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    const auto completed = completedFlagPool.find(path);
    // The watch of another write to this path has been here first.
    if (completed == completedFlagPool.end()) return true;
    if (!completed->second) return false;
    // Setting the flag was the thread's last use of the lock.
    threadPool.extract(path).mapped().join();
    completedFlagPool.erase(completed);
    return true;
  }

  std::mutex _mutex;
  Queues<std::string> dataPool;
  Queues<OnWriteComplete> callbackPool;
  // The latest thread of each path; it joins the one before it.
  std::map<std::string, std::thread> threadPool;
  std::map<std::string, bool> completedFlagPool;
};

void BigFileTransfer::WriteAllBytesAsync(std::string data, const std::string& savePath, OnWriteComplete callback) {
  if (log) engine::log::Info("save path API start: {}", savePath);
  Writes& writes = Service<Writes>();
  writes.Begin(std::move(data), savePath, std::move(callback));
  engine::StartTask(writes, writes.Watch(savePath));
}

void BigFileTransfer::Created() {
  constexpr char kPersistentName[] = "BigFileTransfer1";
  if (!Scenes::FindObject(kPersistentName)) {
    GetObject().KeepAcrossScenes();
    GetObject().name = kPersistentName;
  }
  instance = *this;
}

}  // namespace EngineUtils

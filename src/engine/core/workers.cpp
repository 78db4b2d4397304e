/*
 * Runs work on a fixed set of threads and brings the results back to the frame loop. RunOnWorker
 * records a future and a callback in Workers, then queues the work in Pool; a later Results phase
 * calls the callback. The pool's queue and lane counts are shared between threads under its mutex,
 * while the list in Workers has no lock and belongs to the main thread.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/service.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

// Every thread takes the first job whose lane has room.
class Pool {
 public:
  Pool() {
    for (int i = 0; i < kWorkerThreads; ++i) _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
  }

  // A thread woken for a job whose lane is full sleeps again, and the job stays queued until the
  // lane has room.
  void Add(std::function<void()> work, const WorkerLane* lane) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back({std::move(work), lane});
    _added.notify_one();
  }

 private:
  struct Job {
    std::function<void()> work;
    const WorkerLane* lane;
  };

  void Work(std::stop_token stop) {
    while (const auto job = WaitForJob(stop)) {
      job->work();
      // This thread goes on to a job that its lane kept waiting, if there is one, so none needs waking.
      if (job->lane) Leave(*job->lane);
    }
  }

  std::optional<Job> WaitForJob(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    auto next = _waiting.end();
    _added.wait(lock, stop, [&] { return (next = FirstAllowed()) != _waiting.end(); });
    // At shutdown the jobs still queued are dropped, even one just found.
    if (stop.stop_requested()) return std::nullopt;
    Job job = std::move(*next);
    _waiting.erase(next);
    // Counted under the same lock that chose the job, so two threads cannot both take a lane's
    // last place.
    if (job.lane) ++_running[job.lane];
    return job;
  }

  std::deque<Job>::iterator FirstAllowed() {
    return std::ranges::find_if(
        _waiting, [this](const Job& job) { return !job.lane || Running(*job.lane) < job.lane->mostAtOnce; });
  }

  int Running(const WorkerLane& lane) const {
    const auto found = _running.find(&lane);
    return found == _running.end() ? 0 : found->second;
  }

  void Leave(const WorkerLane& lane) {
    const std::scoped_lock lock(_mutex);
    --_running[&lane];
  }

  std::mutex _mutex;
  std::condition_variable_any _added;
  std::deque<Job> _waiting;
  // Keyed by address, so a lane must outlive its jobs.
  std::map<const WorkerLane*, int> _running;
  // Last, so that the threads end before what they use.
  std::vector<std::jthread> _threads;
};

class Workers : public System {
 public:
  struct Job {
    std::future<void> work;
    Callback<> done;
    bool waitedFor;
  };

  std::vector<Job> jobs;

  void Run(Phase phase) override {
    if (phase != Phase::Results) return;
    // The list is emptied first, so jobs that a callback adds wait for the next Results phase.
    for (Job& job : std::exchange(jobs, {})) {
      if (job.waitedFor || job.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Blocks while a waitedFor job still runs, and rethrows what the work threw.
        Guard(nullptr, [&] { job.work.get(); });
        job.done();
      } else {
        jobs.push_back(std::move(job));
      }
    }
  }
};

}  // namespace

void RunOnWorker(std::function<void()> work, Callback<> done, Delivery delivery, const WorkerLane* lane) {
  // Such a job is delivered at the next Results phase, however long it takes.
  const bool waitedFor = delivery == Delivery::Repeatable && Settings::Current().headless;
  // Shared, because a job is copied into the queue.
  const auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
  Service<Workers>().jobs.push_back({task->get_future(), std::move(done), waitedFor});
  Service<Pool>().Add([task] { (*task)(); }, lane);
}

// Nothing here catches an exception, so one that leaves the work ends the process.
void RunOnWorker(std::function<void()> work) { Service<Pool>().Add(std::move(work), nullptr); }

}  // namespace engine

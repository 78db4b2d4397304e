#include "engine/core/workers.h"

#include <future>

#include "engine/core/service.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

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
    for (Job& job : std::exchange(jobs, {})) {
      if (job.waitedFor || job.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Guard(nullptr, [&] { job.work.get(); });
        job.done();
      } else {
        jobs.push_back(std::move(job));
      }
    }
  }
};

}  // namespace

void RunOnWorker(std::function<void()> work, Callback<> done, Delivery delivery) {
  const bool waitedFor = delivery == Delivery::Repeatable && Settings::Current().headless;
  Service<Workers>().jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(done), waitedFor});
}

}  // namespace engine

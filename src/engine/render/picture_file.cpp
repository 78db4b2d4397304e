#include "engine/render/picture_file.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>
#include <utility>

#include "engine/core/service.h"

namespace engine {
namespace {

constexpr int kDecoders = 4;

// Jobs that have not begun when the engine shuts down are dropped.
class Decoders {
 public:
  Decoders() {
    for (int i = 0; i < kDecoders; ++i) _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
  }

  void Add(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _added.notify_one();
  }

 private:
  void Work(std::stop_token stop) {
    while (const auto job = WaitForJob(stop)) job();
  }

  std::function<void()> WaitForJob(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    _added.wait(lock, stop, [this] { return !_jobs.empty(); });
    if (stop.stop_requested()) return {};
    auto job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
  }

  std::mutex _mutex;
  std::condition_variable_any _added;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::jthread> _threads;
};

}  // namespace

void PictureFile::DecodeAhead() {
  Service<Decoders>().Add([weak = weak_from_this()] {
    if (const auto file = weak.lock()) file->DecodeUnlessTaken();
  });
}

PictureFile::Decoded PictureFile::Take() {
  const std::scoped_lock lock(_decoding);
  _wasTaken = true;
  return _ahead ? *std::exchange(_ahead, {}) : Decode();
}

void PictureFile::DecodeUnlessTaken() {
  const std::scoped_lock lock(_decoding);
  if (!_wasTaken) _ahead = Decode();
}

PictureFile::Decoded PictureFile::Decode() const {
  Decoded decoded{Bitmap::Decode(_bytes)};
  if (decoded.bitmap) decoded.mesh = PictureMesh::Of(*decoded.bitmap);
  return decoded;
}

}  // namespace engine

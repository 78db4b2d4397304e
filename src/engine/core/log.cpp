/*
 * Sends each line to the console and to an optional listener, one line at a time under a single
 * lock. Faults take the same way as other errors and are counted besides.
 */
#include "engine/core/log.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <unistd.h>

#include <mutex>
#include <utility>

#include "engine/core/service.h"
#include "engine/core/strings.h"

namespace engine::log {
namespace {

// Guards the listener, the fault count and the console descriptor. It is held while the listener
// runs and is not recursive, so a listener must not log.
std::mutex writing;
std::function<void(Level, std::string_view)> currentListener;
RunScoped<int> faults;
int consoleDescriptor = STDERR_FILENO;

// Writes to whatever descriptor the console is at the moment, in one call a line.
class ConsoleSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 protected:
  // The sink has a null mutex and relies on `writing` being held by the caller.
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    for (size_t written = 0; written < line.size();) {
      // A write may take only part of the line, so the loop goes on with the rest. On an error the
      // remainder is dropped.
      const ssize_t wrote = write(consoleDescriptor, line.data() + written, line.size() - written);
      if (wrote <= 0) return;
      written += size_t(wrote);
    }
  }
  void flush_() override {}
};

// Built on first use, and limited to warnings and errors until SetVerbose says otherwise.
spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("vantoro", std::make_shared<ConsoleSink>());
    logger.set_pattern("[%l] %v");
    logger.set_level(spdlog::level::warn);
    return logger;
  }();
  return console;
}

}  // namespace

void Write(Level level, std::string_view message) {
  // Indexed by Level, so it must keep the order of that enum.
  constexpr spdlog::level::level_enum kConsoleLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  // Service addresses may carry a password, which has no place in a log.
  const std::string line = WithoutUserInfo(message);
  const std::scoped_lock lock(writing);
  Console().log(kConsoleLevels[int(level)], line);
  if (currentListener) currentListener(level, line);
}

void WriteFault(std::string_view message) {
  Write(Level::Error, message);
  // Write has released the lock by now; taking it around that call would deadlock.
  const std::scoped_lock lock(writing);
  ++*faults;
}

int FaultCount() {
  const std::scoped_lock lock(writing);
  return faults;
}

// Takes no lock, as spdlog keeps a logger's level in an atomic.
void SetVerbose(bool verbose) { Console().set_level(verbose ? spdlog::level::info : spdlog::level::warn); }

int SetConsole(int descriptor) {
  const std::scoped_lock lock(writing);
  return std::exchange(consoleDescriptor, descriptor);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
  // Waits for a line in progress on another thread, so the old listener is no longer running when
  // it is replaced.
  const std::scoped_lock lock(writing);
  currentListener = std::move(listener);
}

}  // namespace engine::log

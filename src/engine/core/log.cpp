#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

#include "engine/core/service.h"
#include "engine/core/strings.h"

namespace engine::log {
namespace {

std::mutex writing;
std::function<void(Level, std::string_view)> currentListener;
RunScoped<int> faults;

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("vantoro", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("[%l] %v");
    logger.set_level(spdlog::level::warn);
    return logger;
  }();
  return console;
}

}  // namespace

void Write(Level level, std::string_view message) {
  constexpr spdlog::level::level_enum kConsoleLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  // Service addresses may carry a password, which has no place in a log.
  const std::string line = WithoutUserInfo(message);
  const std::scoped_lock lock(writing);
  Console().log(kConsoleLevels[int(level)], line);
  if (currentListener) currentListener(level, line);
}

void WriteFault(std::string_view message) {
  Write(Level::Error, message);
  const std::scoped_lock lock(writing);
  ++*faults;
}

int FaultCount() {
  const std::scoped_lock lock(writing);
  return faults;
}

void SetVerbose(bool verbose) { Console().set_level(verbose ? spdlog::level::info : spdlog::level::warn); }

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(writing);
  currentListener = std::move(listener);
}

}  // namespace engine::log

#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
// Logs an error that the game should never produce, such as an exception in a hook or a missing asset, and counts it.
void WriteFault(std::string_view message);
int FaultCount();

// The console shows warnings and errors only, unless it is verbose.
void SetVerbose(bool verbose);
// Where the console's lines go from now on, STDERR_FILENO unless changed; gives where they went before.
int SetConsole(int descriptor);
// Hands every line, of any level, to `listener` as well. It is called on the thread that logs, one call at a time.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  WriteFault(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log

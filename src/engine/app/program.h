#pragma once

#include <functional>

#include "engine/core/engine.h"

namespace engine {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadOption = 2;

// The body of main(). Reads the command line, starts the engine, calls `launch` to register the scenes and ask for the
// first, and then `play`. Whatever keeps the app from starting is told in one line. Returns the exit code.
int RunProgram(int argc, char** argv, bool headless, const std::function<void()>& launch,
               const std::function<void(Engine&)>& play);

}  // namespace engine

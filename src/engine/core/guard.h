#pragma once

#include <exception>

#include "engine/core/ref.h"

namespace engine {

// Logs and counts an exception, with the path of the object or component it is blamed on.
void ReportException(const Tracked* culprit, const std::exception& error);

// Runs game code so that what it throws costs one fault and not the frame.
template <class Action>
void Guard(const Tracked* culprit, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ReportException(culprit, error);
  }
}

}  // namespace engine

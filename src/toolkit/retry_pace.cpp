/*
 * Hands out the stored wait and doubles the next: by default 2, 4, 8 and on to 512, then 600.
 */
#include "toolkit/retry_pace.h"

#include <algorithm>

namespace EngineUtils {

engine::Wait RetryPace::NextWait() {
  const float seconds = _nextSeconds;
  _nextSeconds = std::min(_nextSeconds * 2, kLongestSeconds);
  return engine::Seconds(seconds);
}

}  // namespace EngineUtils

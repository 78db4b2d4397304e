#include "engine/device/scripted_device.h"

#include <algorithm>

#include "engine/core/service.h"

namespace engine {

ScriptedDevice& ScriptedDevice::Current() { return Service<ScriptedDevice>(); }

std::int64_t ScriptedDevice::UnixTime() const {
  constexpr std::int64_t kMaxShift = INT64_MAX / 4;  // leaves room to add and subtract times
  return Device::UnixTime() + std::clamp(clockShift, -kMaxShift, kMaxShift);
}

}  // namespace engine

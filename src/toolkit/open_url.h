/*
 * Lets a button's event pass its address, unchanged, to the device to open.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/device/device.h"

namespace EngineUtils {

class OpenUrl : public engine::Component {
 public:
  void OnUrlButtonPressed(const std::string& url) { engine::Device::Current().OpenUrl(url); }
};

}  // namespace EngineUtils

#pragma once

#include "engine/core/component.h"

namespace EngineUtils {

// Whether the device has a network route. No server is contacted.
class InternetManager : public engine::Component {
 public:
  enum class NetworkTypes { None, Mobile, WiFi };

  static bool IsInternetWorking() { return CheckIsInternetConnected(); }
  static NetworkTypes NetworkType() { return CheckInternetType(); }

 private:
  static bool CheckIsInternetConnected() { return CheckInternetType() != NetworkTypes::None; }
  static NetworkTypes CheckInternetType();
};

}  // namespace EngineUtils

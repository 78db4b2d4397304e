/*
 * Sorts the device's reachability into WiFi, Mobile or None. Any value other than the two named
 * counts as None, and so as offline.
 */
#include "toolkit/internet_manager.h"

#include "engine/device/device.h"

using namespace engine;

namespace EngineUtils {

InternetManager::NetworkTypes InternetManager::CheckInternetType() {
  switch (Device::Current().NetworkReachability()) {
    case Reachability::LocalNetwork: return NetworkTypes::WiFi;
    case Reachability::CarrierData: return NetworkTypes::Mobile;
    default: return NetworkTypes::None;
  }
}

}  // namespace EngineUtils

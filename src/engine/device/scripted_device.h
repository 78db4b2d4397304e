#pragma once

#include <set>

#include "engine/device/device.h"

namespace engine {

// The device of the driver and the tests: it is whatever its fields say, and it opens nothing for real.
class ScriptedDevice final : public Device {
 public:
  bool online = true;
  Reachability network = Reachability::LocalNetwork;  // while online
  std::int64_t freeMB = 8192;
  std::set<std::string> installed;
  std::int64_t clockShift = 0;  // seconds ahead of the real clock
  int systemVersion = kSystemVersion;
  bool hasStore = true;

  // The device of a headless run. Each run starts with the values above.
  static ScriptedDevice& Current();

  std::int64_t FreeMegabytes() const override { return freeMB; }
  std::int64_t UnixTime() const override;
  int SystemVersion() const override { return systemVersion; }
  bool HasStore() const override { return hasStore; }

 private:
  Reachability ProbeNetwork() override { return online ? network : Reachability::NotReachable; }
  bool HasOtherApp(const std::string& appId) const override { return installed.contains(appId); }
  void LaunchUrl(const std::string&) override {}
  void LaunchApp(const std::string&) override {}
};

}  // namespace engine

#pragma once

#include <sys/types.h>

#include <chrono>

#include "engine/device/device.h"

namespace engine {

// A Linux desktop. An app counts as installed when it has a desktop entry named after its id.
class DesktopDevice final : public Device {
 public:
  std::int64_t FreeMegabytes() const override;

 private:
  Reachability ProbeNetwork() override;
  bool HasOtherApp(const std::string& appId) const override;
  void LaunchUrl(const std::string& url) override;
  void LaunchApp(const std::string& appId) override;

  // Runs a program directly, without a shell, and does not wait for it.
  void Spawn(std::vector<std::string> arguments);

  std::vector<pid_t> _children;
  bool _hasNetwork = false;
  std::chrono::steady_clock::time_point _nextProbe;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

// What the app runs on: the desktop, or the device that the driver scripts. Alerts, Notifications, ReviewFlow,
// AnalyticsSdk and the bridge stand beside it and work alike on both.
class Device {
 public:
  // The scripted device in a headless run, otherwise the desktop.
  static Device& Current();

  static constexpr int kSystemVersion = 34;

  virtual ~Device() = default;

  // Never reachable without a services address: then the app contacts nothing.
  Reachability NetworkReachability();
  bool IsOnline() { return NetworkReachability() != Reachability::NotReachable; }

  virtual std::int64_t FreeMegabytes() const = 0;
  // The wall clock, in seconds since 1970 UTC.
  virtual std::int64_t UnixTime() const;
  // The version level that the bridge reports for the operating system.
  virtual int SystemVersion() const { return kSystemVersion; }
  // Whether the store's own services, such as the review flow, are there.
  virtual bool HasStore() const { return true; }
  // As a phone gives it: "de-DE", "zh-Hant-TW".
  std::string LocaleTag() const;
  // Random, and the same for as long as the data folder lasts.
  const std::string& UniqueId();

  // Takes web, mail and store addresses only; anything else is logged and refused.
  void OpenUrl(const std::string& url);
  bool IsInstalled(const std::string& appId) const;
  void OpenApp(const std::string& appId);
  // No device here has such pages, so this is only recorded.
  void OpenSystemSettings(const std::string& page);
  // Every address, app and settings page opened so far.
  const std::vector<std::string>& Opened() const { return _opened; }

 protected:
  virtual Reachability ProbeNetwork() = 0;
  virtual bool HasOtherApp(const std::string& appId) const = 0;
  virtual void LaunchUrl(const std::string& url) = 0;
  virtual void LaunchApp(const std::string& appId) = 0;

 private:
  void Record(const std::string& opened);

  std::vector<std::string> _opened;
  std::string _uniqueId;
};

}  // namespace engine

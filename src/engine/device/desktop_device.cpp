/*
 * Implements the device on Linux: free space from the file system, reachability from the network
 * interfaces, installed apps from desktop entries, and launches through helper programs.
 * Reachability is probed at most once per interval and kept in between. Both launches go through
 * Spawn, which remembers its children so that a later Spawn can collect those that have ended.
 */
#include "engine/device/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/child_signals.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/device/url.h"
#include "engine/store/files.h"

namespace engine {
namespace {

// Downloads ask every frame, and listing the interfaces is not free.
constexpr std::chrono::seconds kProbeInterval{1};

bool IsConnected(const ifaddrs& interface) {
  // An interface may come without an address, and then it counts as unconnected.
  const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
  // Both flags are masked but only IFF_RUNNING may remain, so a running loopback interface does
  // not count.
  return (family == AF_INET || family == AF_INET6) &&
         (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

bool HasConnectedInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // unknown: let the request find out
  bool connected = false;
  for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
    connected = connected || IsConnected(*interface);
  }
  freeifaddrs(interfaces);
  return connected;
}

std::string Environment(const char* variable, const std::string& fallback) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset.
  return value && *value ? value : fallback;
}

std::optional<files::Path> DesktopEntry(const std::string& appId) {
  // The id becomes part of a file name below, so anything but a plain name is turned away first.
  if (!files::IsPlainName(appId)) return std::nullopt;
  const auto user = files::UserDataFolder();
  // The user's own folder comes first, so an entry there wins over a system one of the same name.
  std::istringstream folders((user ? user->string() + ":" : "") +
                             Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
  for (std::string folder; std::getline(folders, folder, ':');) {
    const files::Path entry = files::Path(folder) / "applications" / (appId + ".desktop");
    if (files::Exists(entry)) return entry;
  }
  return std::nullopt;
}

}  // namespace

std::int64_t DesktopDevice::FreeMegabytes() const {
  std::error_code error;
  const auto space = std::filesystem::space(Settings::Current().dataDir, error);
  // An unreadable file system reports no free space.
  return error ? 0 : static_cast<std::int64_t>(space.available / files::kMebibyte);
}

Reachability DesktopDevice::ProbeNetwork() {
  if (const auto now = std::chrono::steady_clock::now(); now >= _nextProbe) {
    // A service on this machine needs no network, so a loopback address counts as reachable with
    // no interface up.
    _hasNetwork = IsLoopbackUrl(Settings::Current().services) || HasConnectedInterface();
    _nextProbe = now + kProbeInterval;
  }
  return _hasNetwork ? Reachability::LocalNetwork : Reachability::NotReachable;
}

bool DesktopDevice::HasOtherApp(const std::string& appId) const { return DesktopEntry(appId).has_value(); }

void DesktopDevice::LaunchUrl(const std::string& url) { Spawn({"xdg-open", url}); }

void DesktopDevice::LaunchApp(const std::string& appId) {
  // An app without a desktop entry launches nothing.
  if (const auto entry = DesktopEntry(appId)) Spawn({"gio", "launch", entry->string()});
}

void DesktopDevice::Spawn(std::vector<std::string> arguments) {
  // With WNOHANG, waitpid gives 0 for a child that still runs. Any other result means that it has
  // ended or cannot be waited for, so it leaves the list.
  std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  std::vector<char*> argv;
  // These pointers lead into the strings of the by-value parameter, which must stay unchanged
  // until the spawn returns.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const ChildSignals signals;
  pid_t child = 0;
  // posix_spawnp returns its error number instead of setting errno, and it looks the program up in
  // PATH.
  if (const int error = posix_spawnp(&child, argv[0], nullptr, signals.Attributes(), argv.data(), environ)) {
    return log::Warning("Cannot run {}: {}", arguments[0], std::generic_category().message(error));
  }
  _children.push_back(child);
}

}  // namespace engine

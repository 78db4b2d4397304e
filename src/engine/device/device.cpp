/*
 * Holds what the desktop and the scripted device share. The public methods check and record a
 * request, then pass it to the virtual methods that each device fills in. The installation's id is
 * made on first use and kept in a file in the data folder.
 */
#include "engine/device/device.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/device/desktop_device.h"
#include "engine/device/scripted_device.h"
#include "engine/device/url.h"
#include "engine/store/files.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 5> kOpenableSchemes = {"http", "https", "mailto", "market", "amzn"};
constexpr std::size_t kUniqueIdDigits = 32;

bool IsOpenable(const std::string& url) {
  // The bytes are compared as unsigned, because a signed char would make every byte of non-ASCII
  // text negative and so count as a control character.
  const bool hasControls = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; });
  return !hasControls && std::count(kOpenableSchemes.begin(), kOpenableSchemes.end(), UrlScheme(url)) > 0;
}

bool IsUniqueId(const std::string& text) {
  return text.size() == kUniqueIdDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Not from the game's generator: a seed must not give two installations one id.
std::string NewUniqueId() {
  std::random_device random;
  // Four 32-bit draws, each padded to eight hex digits, make the 32 lower-case digits that
  // IsUniqueId asks for.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

Device& Device::Current() {
  if (Settings::Current().headless) return ScriptedDevice::Current();
  return Service<DesktopDevice>();
}

Reachability Device::NetworkReachability() {
  // The check comes before the probe, so without an address no device is even asked.
  return Settings::Current().services.empty() ? Reachability::NotReachable : ProbeNetwork();
}

std::int64_t Device::UnixTime() const { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

std::string Device::LocaleTag() const { return Settings::Current().locale; }

const std::string& Device::UniqueId() {
  if (!_uniqueId.empty()) return _uniqueId;
  const files::Path file = Settings::Current().dataDir / "device-id";
  _uniqueId = files::Read(file, kUniqueIdDigits).value_or("");
  // A missing file reads as an empty text and fails this test just as a damaged one does, and
  // either is replaced by a new id.
  if (!IsUniqueId(_uniqueId)) {
    _uniqueId = NewUniqueId();
    files::Write(file, _uniqueId);
  }
  return _uniqueId;
}

void Device::OpenUrl(const std::string& url) {
  if (!IsOpenable(url)) return log::Warning("Refused to open the address \"{}\"", url);
  // Only accepted addresses are recorded, so a refused one does not appear in Opened.
  Record(url);
  LaunchUrl(url);
}

bool Device::IsInstalled(const std::string& appId) const {
  // The app itself always counts as installed, with or without a desktop entry.
  return appId == Settings::Current().applicationId || HasOtherApp(appId);
}

void Device::OpenApp(const std::string& appId) {
  Record(appId);
  // Opening the app's own id is recorded but launches nothing, since it is already running.
  if (appId != Settings::Current().applicationId) LaunchApp(appId);
}

void Device::OpenSystemSettings(const std::string& page) { Record(page); }

void Device::Record(const std::string& opened) {
  log::Info("Opening {}", opened);
  _opened.push_back(opened);
}

}  // namespace engine

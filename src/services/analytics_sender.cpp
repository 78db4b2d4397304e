/*
 * Sends usage events to the server and keeps those that failed for another try. The track methods
 * post at once and do not go through AnalyticsStorage; an event lands there when its post fails. A
 * loop started with the component empties that store in rounds, and events that fail again put
 * themselves back. The loop and the sends share the store and the pace of the retries.
 */
#include "services/analytics_sender.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/net/web_request.h"
#include "engine/store/prefs.h"
#include "shelf/shelf_data.h"
#include "toolkit/platform_utils.h"
#include "toolkit/screen_utils.h"

namespace DUZ::Analytics {

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities;

namespace {

constexpr char kFirstStartKey[] = "FirstStartCompleted";
constexpr float kOfflineCycleSeconds = 10;
// The limit itself still counts as a tablet: a ratio of 1.33 or 1.5 gives "tablet", 1.78 gives
// "phone".
constexpr float kWidestTablet = 1.5f;

}  // namespace

RunScoped<AnalyticsStorage::Events> AnalyticsStorage::s_events;

void AnalyticsStorage::AddEvent(AnalyticsSender::AnalyticsEvent event) {
  log::Info("eventToAddL: {}", event.event_type);
  s_events->push_back(std::move(event));
}

Json AnalyticsSender::AnalyticsEvent::ToJson() const {
  return Json::Object{{"bundle_id", bundle_id}, {"platform", platform},     {"device", device},
                      {"vendor_id", vendor_id}, {"event_type", event_type}, {"timestamp", timestamp},
                      {"payload", payload}};
}

void AnalyticsSender::Start() {
  // A second sender would run a second loop over the same static store, so its object is
  // destroyed.
  if (Instance) return GetObject().Destroy();
  Instance = *this;
  GetObject().KeepAcrossScenes();
  Initialize();
}

void AnalyticsSender::Initialize() {
  // Read once, so a hash stored later in this run does not change the answer. Until then the flag
  // is false and TrackFirstStart does nothing.
  firstInstall = !HasShelfHash();
  StartRoutine(CheckInternetAndSendEvents());
}

void AnalyticsSender::TrackFirstStart(const AbTestVariant& abTestVariant) {
  if (!firstInstall || Prefs::HasKey(kFirstStartKey)) return;
  const Json variant =
      Json::Object{{"experiment_key", abTestVariant.experiment_key}, {"variant_key", abTestVariant.variant_key}};
  StartRoutine(SendEventToServer({.event_type = "first-start", .payload = Json::Object{{"ab_test", variant}}}));
  // Set without waiting for the server, so a second call does not send twice; a failed send waits
  // in the store like any other.
  Prefs::SetInt(kFirstStartKey, 1);
}

void AnalyticsSender::TrackShelfClick(std::string bundleId, bool isInstalled) {
  const ShelfClickPayload click{std::move(bundleId), isInstalled};
  StartRoutine(SendEventToServer({.event_type = "shelf-click", .payload = click.ToJson()}));
}

Task AnalyticsSender::CheckInternetAndSendEvents() {
  while (true) {
    if (!Device::Current().IsOnline()) {
      co_await Seconds(kOfflineCycleSeconds);
    } else if (AnalyticsStorage::GetEvents().empty()) {
      co_await Seconds(kOnlineCycleSeconds);
    } else {
      // Whether to wait longer depends on how the round went.
      co_await WhenAll(SendEvents());
      // An empty store after the round means that nothing failed, so the normal cycle of 30
      // seconds applies. Otherwise the pace sets the wait.
      co_await (AnalyticsStorage::GetEvents().empty() ? Seconds(kOnlineCycleSeconds) : _resendPace.NextWait());
    }
  }
}

std::vector<Routine> AnalyticsSender::SendEvents() {
  std::vector<Routine> sending;
  // GetEvents returns a copy, and each routine gets its own event by value, so clearing the store
  // below does not disturb the sends.
  for (const AnalyticsEvent& event : AnalyticsStorage::GetEvents()) {
    log::Info("sending=====analyticsEvent: {}", event.event_type);
    sending.push_back(StartRoutine(SendEventToServer(event)));
  }
  AnalyticsStorage::ClearEvents();
  return sending;
}

Task AnalyticsSender::SendEventToServer(AnalyticsEvent event) {
  // Callers set just the type and the payload; the common members are filled in at each attempt.
  event.bundle_id = Settings::Current().applicationId;
  event.platform = GetCurrentPlatform();
  event.device = GetDeviceType();
  event.vendor_id = GetDeviceVendorId();
  event.timestamp = GetUnixTimestamp();
  const std::string json = event.ToJson().Dump();
  log::Info("json: {}", json);

  const WebRequest request = WebRequest::Post(Settings::Current().services + s_EndpointUrl, json);
  co_await request;
  if (request.Succeeded()) {
    _resendPace.Succeeded();
    co_return log::Info("Event sent: {}", request.Text());
  }
  log::Error("{}", request.Error());
  AnalyticsStorage::AddEvent(std::move(event));
}

std::string AnalyticsSender::GetCurrentPlatform() { return AppUtils::PlatformUtils::Utils::GetPlatformString(); }
std::string AnalyticsSender::GetDeviceType() {
  return ScreenUtils::ScreenUtils::GetAspectRatio() > kWidestTablet ? "phone" : "tablet";
}
std::string AnalyticsSender::GetDeviceVendorId() { return Device::Current().UniqueId(); }
int64_t AnalyticsSender::GetUnixTimestamp() { return Device::Current().UnixTime(); }
bool AnalyticsSender::HasShelfHash() { return EngineUtils::Shelf::ShelfData::HasShelfHash(); }

}  // namespace DUZ::Analytics

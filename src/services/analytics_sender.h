#pragma once

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "engine/store/json.h"
#include "toolkit/retry_pace.h"

namespace DUZ::Analytics {

// Posts events one by one, and sends those that failed again for as long as the app runs, less and less often while
// they keep failing.
class AnalyticsSender : public engine::Component {
 public:
  struct AnalyticsEvent {
    std::string bundle_id;
    std::string platform;
    std::string device;
    std::string vendor_id;
    std::string event_type;
    int64_t timestamp = 0;
    engine::Json payload;

    engine::Json ToJson() const;
  };
  struct AbTestVariant {
    std::string experiment_key;
    std::string variant_key;
  };
  struct ShelfClickPayload {
    std::string bundle_id;
    bool installed = false;

    engine::Json ToJson() const { return engine::Json::Object{{"bundle_id", bundle_id}, {"installed", installed}}; }
  };

  static inline engine::Ref<AnalyticsSender> Instance;

  // Once, and only on a new installation.
  void TrackFirstStart(const AbTestVariant& abTestVariant);
  void TrackShelfClick(std::string bundleId, bool isInstalled);

 protected:
  void Start() override;

 private:
  // Under the base address of the services.
  static constexpr char s_EndpointUrl[] = "/apps/stat/events";
  static constexpr float kOnlineCycleSeconds = 30;

  void Initialize();
  engine::Task CheckInternetAndSendEvents();
  std::vector<engine::Routine> SendEvents();
  engine::Task SendEventToServer(AnalyticsEvent event);

  static std::string GetCurrentPlatform();
  static std::string GetDeviceType();
  static std::string GetDeviceVendorId();
  static int64_t GetUnixTimestamp();
  static bool HasShelfHash();

  bool firstInstall = false;
  // From one cycle up, so that a server that keeps failing is asked no more often than the loop asks.
  EngineUtils::RetryPace _resendPace{kOnlineCycleSeconds};
};

// The events that wait to be sent again. In memory only.
class AnalyticsStorage {
 public:
  using Events = std::vector<AnalyticsSender::AnalyticsEvent>;

  static void AddEvent(AnalyticsSender::AnalyticsEvent event);
  static Events GetEvents() { return s_events; }
  static void ClearEvents() { s_events->clear(); }

 private:
  static engine::RunScoped<Events> s_events;
};

}  // namespace DUZ::Analytics

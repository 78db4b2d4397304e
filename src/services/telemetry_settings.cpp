/*
 * When the component starts on Android, asks the analytics SDK to check its dependencies, and
 * enables collection from the callback.
 */
#include "services/telemetry_settings.h"

#include "engine/device/store_services.h"
#include "toolkit/platform_utils.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils;

void TelemetrySettings::Start() {
  if (Utils::GetPlatform() != AppPlatform::Android) return;
  AnalyticsSdk::CheckAndFixDependencies({*this, [](bool /*available*/) { AnalyticsSdk::SetCollectionEnabled(true); }});
}

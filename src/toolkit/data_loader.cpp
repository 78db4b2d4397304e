/*
 * Waits a frame before loading, then raises either the success or the failure event, so a listener
 * added right after the request still hears the result.
 */
#include "toolkit/data_loader.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage {

Task DataLoader::Load(std::string address) {
  co_await NextFrame();
  if (const auto asset = Resources::Load<SettingsAsset>(address)) {
    log::Info("Asset has been loaded: [{}]", asset->name);
    _onLoadSuccess(asset);
  } else {
    log::Info("Asset load has failed!");
    _onLoadFail();
  }
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage

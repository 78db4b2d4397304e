#include "scenes/content/bundle_controllers.h"

#include "content/bundle_cached_version_controller.h"
#include "content/bundle_content_manager.h"
#include "content/bundle_download_manager.h"
#include "content/bundle_queue_logic_controller.h"
#include "content/storage_alert_texts.h"
#include "engine/core/object.h"

using namespace engine;

void AddBundleControllers() {
  if (BundleContentManager::Instance) return;
  Object& object = Object::Create("[Bundle Controllers]");
  object.Add<BundleDownloadManager>().cacheFolder = "bundles";
  object.Add<StorageAlertTexts>();
  object.Add<BundleQueueLogicController>();
  object.Add<BundleContentManager>();
  object.Add<BundleCachedVersionController>();
  object.Add<RemovePreviousVersion>();
}

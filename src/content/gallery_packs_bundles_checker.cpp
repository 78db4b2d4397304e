/*
 * Checks once, on creation, whether a page's bundles are downloaded, and only ever raises the
 * flag, so later downloads go unnoticed here.
 */
#include "content/gallery_packs_bundles_checker.h"

#include "content/bundle_content_manager.h"
#include "content/pack.h"
#include "engine/core/log.h"

void GalleryPacksBundlesChecker::Created() {
  if (!isBuiltIn) CheckIfBundlesDownloaded(bundleNames);
}

void GalleryPacksBundlesChecker::CheckIfBundlesDownloaded(const std::vector<std::string>& bundlesToCheck) {
  if (!BundleContentManager::IsPackDownloaded(bundlesToCheck)) return;
  engine::log::Info("counter: {}", kLevelsPerPack);
  isDownloaded = true;
}

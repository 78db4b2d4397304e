#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

// Tells whether the levels of a gallery page are on the device.
class GalleryPacksBundlesChecker : public engine::Component {
 public:
  std::vector<std::string> bundleNames;
  // Stays false for a built-in page.
  bool isDownloaded = false;
  bool isBuiltIn = false;

 protected:
  void Created() override;

 private:
  void CheckIfBundlesDownloaded(const std::vector<std::string>& bundlesToCheck);
};

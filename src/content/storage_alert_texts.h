#pragma once

#include <string_view>

#include "engine/core/component.h"

// Keeps the storage alert of the BundleDownloadManager on its object in the current language, which start-up chooses
// only after the downloader has been made.
class StorageAlertTexts : public engine::Component {
 public:
  static constexpr std::string_view kTitleTerm = "storage-alert-title";
  static constexpr std::string_view kTextTerm = "storage-alert-text";

 protected:
  void Created() override;

 private:
  void Refresh();
};

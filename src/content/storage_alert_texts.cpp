/*
 * Copies two translated texts into the BundleDownloadManager on the same object, at creation and
 * after each change of language, replacing whatever was set there.
 */
#include "content/storage_alert_texts.h"

#include "content/bundle_download_manager.h"
#include "engine/core/object.h"
#include "engine/locale/catalogue.h"

void StorageAlertTexts::Created() {
  engine::locale::LanguageChanged().Add(*this, &StorageAlertTexts::Refresh);
  // Subscribing alone would leave the texts untouched until the next change.
  Refresh();
}

void StorageAlertTexts::Refresh() {
  auto& downloader = GetObject().Get<BundleDownloadManager>();
  downloader.storageAlertMessageTitle = engine::locale::Translate(kTitleTerm);
  downloader.storageAlertMessageText = engine::locale::Translate(kTextTerm);
}

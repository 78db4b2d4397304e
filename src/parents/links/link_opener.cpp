/*
 * Resolves link ids to addresses and hands them to the device. OnButtonClick starts OpenUrl, which
 * takes the lock, asks Resolve, passes a non-empty result to GoToUrl and frees the lock after the
 * wait. Resolve tries the fixed ids first and the table last, so a row that has a fixed id is
 * never reached. Which of a row's three addresses counts depends on the store in Settings, both
 * when SetLink writes and when LookUp reads.
 */
#include "parents/links/link_opener.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/device/alerts.h"
#include "engine/device/device.h"
#include "engine/locale/catalogue.h"
#include "shelf/shelf_data.h"
#include "toolkit/my_native_bindings.h"
#include "toolkit/platform_utils.h"
#include "toolkit/sound_player.h"

namespace VTToolkitUtilities::VTToolkitUtilities::AppUtils::Engine {

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils;
using NativeBindings::MyNativeBindings;
using VantoroUtils::VTToolkitUIElements::UIKit::SoundPlayer;

namespace {

// The maker's part of the application id, "com.vantoro.".
constexpr size_t kMakerPrefixLength = 12;

// The pointer to member lets SetLink write and LookUp read the same field without each choosing by
// store.
struct StoreColumn {
  std::string_view name;
  std::string LinkOpener::LinkDictionary::*link;
};

StoreColumn ColumnOfThisStore() {
  using Row = LinkOpener::LinkDictionary;
  switch (Settings::Current().store) {
    case Store::Google: return {"GooglePlay", &Row::GoogleLink};
    case Store::Amazon: return {"AmazonAppStore", &Row::AmazonLink};
    default: return {"AppleAppStore", &Row::AppleLink};
  }
}

// GetDomain returns no dot, so the site setting has to end with one.
std::string SiteUrl() { return Settings::Current().site + LinkOpener::GetDomain(); }

void ShowNoInternetAlert() {
  Alert alert{
      locale::Translate("popup-title-error-internet"), locale::Translate("popup-text-error-internet"), {{"OK"}}};
  // An empty title stands for both texts: the message is replaced along with it.
  if (alert.title.empty()) {
    alert.title = "No internet connection.";
    alert.message = "Connect to the internet and try again.";
  }
  Alerts::Show(std::move(alert));
}

// A missing shelf counts as an empty address. The caller then gets "" after the alert and opens
// nothing.
std::string StoreUrlOrAlert() {
  const auto shelf = EngineUtils::Shelf::ShelfData::_instance;
  const std::string url = shelf ? shelf->GetCurrentAppStoreUrl() : "";
  log::Info("rate_us click url: {}", url);
  if (url.empty()) ShowNoInternetAlert();
  return url;
}

}  // namespace

void LinkOpener::LinkDictionary::SetLink(const std::string& link) {
  if (Utils::GetPlatform() == AppPlatform::Unknown) return log::Error("Trying to invoke SetLink on unknown platform");
  this->*ColumnOfThisStore().link = link;
  LinkId = link;
}

// A task and not a routine: hiding the page during the locked second must not leave its links locked.
void LinkOpener::OnButtonClick(std::string linkId) { StartTask(OpenUrl(std::move(linkId))); }

Task LinkOpener::OpenUrl(std::string linkId) {
  // Clicks during the lock are dropped, not queued.
  if (!std::exchange(_canOpenUrl, false)) co_return;
  if (const std::string url = Resolve(linkId); !url.empty()) GoToUrl(url);
  co_await Seconds(kLockSeconds);
  _canOpenUrl = true;
}

std::string LinkOpener::Resolve(const std::string& linkId) {
  if (const auto url = SmallPrintUrl(linkId)) return *url;
  if (linkId == "vantoro") return SiteUrl();
  if (linkId == "rate_us") return StoreUrlOrAlert();
  return LookUp(linkId);
}

std::string LinkOpener::LookUp(const std::string& linkId) {
  const auto row = std::ranges::find(_linkDictionaries, linkId, &LinkDictionary::LinkId);
  if (row == _linkDictionaries.end()) {
    // Nothing was opened, so the next click need not wait. With an empty table the lock runs its
    // full time.
    if (!_linkDictionaries.empty()) _canOpenUrl = true;
    return "";
  }
  const StoreColumn column = ColumnOfThisStore();
  log::Info("=== STORE: {}\nA link may not open where the store differs from the target platform.", column.name);
  return (*row).*column.link;
}

void LinkOpener::GoToUrl(const std::string& url) {
  // The address is captured by value because the player may run the callback after the caller's
  // string is gone.
  const Callback<> open(*this, [url] { Device::Current().OpenUrl(url); });
  auto* player = GetObject().Find<SoundPlayer>();
  player ? player->PlayClickSound(open) : open();
}

void LinkOpener::AddLink(const std::string& link) {
  // SetLink makes the link its own id, so a second row for the same link would never be found.
  if (std::ranges::count(_linkDictionaries, link, &LinkDictionary::LinkId) > 0) return;
  _linkDictionaries.emplace_back().SetLink(link);
}

std::string LinkOpener::GetDomain() { return Settings::Current().store == Store::Amazon ? "com" : "net"; }

std::optional<std::string> LinkOpener::SmallPrintUrl(std::string_view linkId) {
  if (linkId == "privacy") return SiteUrl() + "/privacy-policy/";
  if (linkId == "terms") return SiteUrl() + "/terms-of-use";
  if (linkId != "contact_us") return std::nullopt;
  std::string url;
  SetContactUsUrl(url);
  return url;
}

void LinkOpener::SetContactUsUrl(std::string& url) {
  const Settings& settings = Settings::Current();
  const std::string& id = settings.applicationId;
  // An id of "com.vantoro.word.game" gives "word game" and, with build 7, the subject
  // "Word%20game%20build%207%20Feedback". The min keeps substr from throwing on an id shorter than
  // the prefix, which gives an empty name.
  const std::string appName = ReplaceAll(id.substr(std::min(kMakerPrefixLength, id.size())), ".", " ");
  url = fmt::format("mailto:{}{}?subject={} build {} Feedback", settings.mailbox, GetDomain(),
                    FirstLetterToUpper(appName), MyNativeBindings::GetBuildNumber());
  url = ReplaceAll(url, " ", "%20");
}

std::string LinkOpener::FirstLetterToUpper(std::string text) {
  // The cast is needed because toupper is undefined for negative char values.
  if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace VTToolkitUtilities::VTToolkitUtilities::AppUtils::Engine

/*
 * Holds a single bundle in a static reference and fills it either from the streaming assets or
 * from the CDN. On start it works out the CDN folder, points the bundle cache at the app data
 * folder and fetches the checksum list, which is then applied to the cache. Both ways of loading
 * first ask KeepIfHeld, which answers from the held bundle or unloads it to make room. The loaders
 * are static and share that bundle and the address with every manager.
 */
#include "content/asset_bundle_manager.h"

#include "content/bundle_content_manager.h"
#include "content/bundle_locations.h"
#include "engine/bundle/bundle_request.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/store/files.h"
#include "toolkit/internet_manager.h"

namespace EngineUtils {

using namespace engine;

namespace {

// Cuts as many characters as the extension has, without looking at what they are. The minimum
// stops the unsigned subtraction from wrapping: a name of three characters and a longer extension
// give 3 - 3 = 0, an empty string.
std::string WithoutEnding(std::string fileName) {
  fileName.resize(fileName.size() - std::min(fileName.size(), kBundleExtension.size()));
  return fileName;
}

}  // namespace

// The address must be set before CheckForChanges starts, since that builds its request from it.
void AssetBundleManager::Start() {
  url = CdnFolderAddress(PlatformFolder(testPlatform), testBuildNumber);
  log::Info("URL CDN: {}", *url);
  AddCacheAtPath(files::AppDataFolder());
  StartRoutine(CheckForChanges());
}

void AssetBundleManager::AddCacheAtPath(const std::filesystem::path& path) { BundleCache::SetLocationForWriting(path); }

Task AssetBundleManager::CheckForChanges() {
  const std::string uri = *url + kChecksumFileName;
  log::Info("url: {}", uri);
  if (!InternetManager::IsInternetWorking()) co_return log::Info("Internet not working");
  const WebRequest request = WebRequest::Get(uri);
  co_await request;
  OnRequestCompleted(request);
}

// Only a connection error ends here. Every other result goes on to ApplyChecksumList, which gets
// the whole request and the function that turns a listed file name into a bare one.
void AssetBundleManager::OnRequestCompleted(const WebRequest& request) {
  if (request.Result() == WebResult::ConnectionError) {
    return log::Info("{}: Error: {}", LastSegment(*url), request.Error());
  }
  ApplyChecksumList(request, files::AppDataFolder() / kChecksumFileName, WithoutEnding);
}

// A bundle may go by its bare name or by its key, so both are compared. Any other bundle is
// unloaded before its successor is requested, so a load that then fails does not bring the old one
// back.
bool AssetBundleManager::KeepIfHeld(const std::string& name) {
  if (!activeAssetBundle) return false;
  if (activeAssetBundle->Name() == name || activeAssetBundle->Name() == BundleKeyOf(name)) return true;
  activeAssetBundle->Unload();
  return false;
}

Task AssetBundleManager::LoadAssetBundle(std::string nameOfAssetBundle, Callback<BundleRef> onCompleteLoad,
                                         Callback<> OnLoadFailed) {
  const std::string name = AsciiLower(nameOfAssetBundle);
  if (KeepIfHeld(name)) co_return onCompleteLoad(activeAssetBundle);
  const char* folder = PlatformFolder({}) == "ios" ? "ios" : "android";
  const BundleRequest request = BundleRequest::FromFile(StreamingAssetsFolder() / folder / BundleKeyOf(name));
  co_await request;
  // Assigned before the test, so a failed load leaves the reference null.
  activeAssetBundle = request.GetBundle();
  if (activeAssetBundle) co_return onCompleteLoad(activeAssetBundle);
  OnLoadFailed();
  log::Info("Failed to load AssetBundle!{}", name);
}

Task AssetBundleManager::DownloadBundle(std::string nameOfAssetBundle, Callback<float> showProgress,
                                        Callback<BundleRef, bool> onCompleteLoad, Callback<> OnLoadFailed) {
  if (KeepIfHeld(nameOfAssetBundle)) co_return onCompleteLoad(activeAssetBundle, true);
  const CacheEntry entry{CacheNameOf(nameOfAssetBundle)};
  // Read once, before the request, because the download itself may put the bundle in the cache.
  // The answer decides whether a connection is needed, whether progress is shown and which flag
  // the caller receives.
  const bool cached = BundleCache::IsCached(entry);
  co_await Until(BundleCache::IsReady);
  const std::string address = (url->empty() ? CdnBaseAddress() : *url) + BundleKeyOf(nameOfAssetBundle);
  log::Info("url: {}", address);
  const BundleRequest request = BundleRequest::Get(address, entry);
  while (!request.IsDone()) {
    // Asked again on each frame, so losing the connection midway ends the wait with the failure
    // callback. A cached bundle loads without a connection.
    if (!cached && !InternetManager::IsInternetWorking()) co_return OnLoadFailed();
    log::Info("Progres: {}", request.Progress());
    if (!cached) showProgress(request.Progress());
    co_await NextFrame();
  }
  co_await NextFrame();
  if (!request.GetBundle()) co_return OnLoadFailed();
  activeAssetBundle = request.GetBundle();
  onCompleteLoad(activeAssetBundle, cached);
}

bool AssetBundleManager::IsBundleDownloaded(const std::string& nameOfAssetBundle) {
  return BundleContentManager::IsBundleDownloaded(nameOfAssetBundle);
}

void ClearCache::OnButtonClicked() {
  BundleCache::Clear();
  files::EmptyFolder(files::AppDataFolder());
}

}  // namespace EngineUtils

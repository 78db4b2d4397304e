/*
 * Takes a tapped level button to its scene. A built-in level goes straight to LeaveFor; any other
 * is first requested from the bundle queue, and the answer comes through OnBundleLoaded,
 * OnBundleFailed or, with neither called, the end of the wait in Fetch. Success ends in LeaveFor,
 * which runs the gallery's exit beside its own wait and then loads the scene. Failure ends in
 * GiveUp, which hands the gallery back to the player.
 */
#include "menu/gallery/game_button.h"

#include "content/bundle_content_manager.h"
#include "content/bundle_queue_logic_controller.h"
#include "content/no_internet_alert.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "engine/tween/tweens.h"
#include "gameplay/level_manager.h"
#include "gameplay/level_packs.h"
#include "menu/gallery/gallery_view.h"
#include "shell/scene_transition.h"

using namespace engine;

namespace {

constexpr float kBuiltInExitSeconds = 1.5f;
constexpr float kFetchedExitSeconds = 2;
constexpr float kFillSeconds = 0.1f;
// A bundle that someone else was already waiting for is asked for once more, when it has reached the cache.
constexpr int kFetchAttempts = 2;

// A grid named "GOcean(Clone)" gives "ocean". Lower case comes first so that "(clone)" matches,
// and the name must not be empty, as its first letter is cut off.
std::string PackOfGrid(std::string_view gridName) { return ReplaceAll(AsciiLower(gridName.substr(1)), "(clone)", ""); }

bool HasArrived(const std::string& bundleKey) {
  const auto entry = BundleQueueLogicController::Instance->FindHeld(bundleKey);
  return entry && entry->progress == 1;
}

void Hide(const Ref<Image>& image) { image->GetObject().SetActive(false); }

}  // namespace

bool GameButton::IsFinished(std::string_view sceneName) { return Prefs::GetInt(sceneName) == 1; }

void GameButton::Created() {
  _packName = PackOfGrid(GetObject().Parent()->name);
  _sceneNameToLoad = LevelName{_packName, levelIndex}.SceneName();
}

void GameButton::Enabled() {
  // An icon that is not set leaves the image as it is.
  if (const Sprite& icon = IsFinished(_sceneNameToLoad) ? completedLevelIcon : levelIcon; icon)
    iconImage->sprite = icon;
}

void GameButton::IsBuiltInGame() { _isbuiltInGames = LevelManager::IsBuiltIn(_sceneNameToLoad); }

Task GameButton::LoadOrDownloadGameScene() {
  return _isbuiltInGames ? LeaveFor(_sceneNameToLoad, kBuiltInExitSeconds, kWhite) : Fetch();
}

Task GameButton::Fetch() {
  Hide(downloadImage);
  const std::string key = BundleKeyOf(_sceneNameToLoad);
  // Set before the request, because the callbacks clear it and the wait watches for that.
  _isFetching = true;
  for (int attempt = 0; attempt < kFetchAttempts; ++attempt) {
    BundleContentManager::Instance->AddBundleInFrontOfQueee(key, CacheNameOf(_sceneNameToLoad), nullptr,
                                                            {*this, &GameButton::OnBundleLoaded},
                                                            {*this, &GameButton::OnBundleFailed});
    co_await BundleQueueLogicController::AwaitAnswer(key, [this] { return !_isFetching; });
    // A callback has dealt with the answer. Otherwise a bundle that has fully arrived is asked for
    // again, up to two requests in all, and any other ends in GiveUp.
    if (!_isFetching) co_return;
    // Being cached is not enough: the storage check refuses cached bundles too, and would alert again.
    if (!HasArrived(key)) break;
  }
  // The queue has ended the request without a word to us, and has shown whatever alert was due.
  GiveUp();
}

void GameButton::OnBundleLoaded(Ref<Bundle> bundle) {
  _isFetching = false;
  StartRoutine(OnCompleteDownload(bundle, BundleContentManager::IsBundleDownloaded(_sceneNameToLoad)));
  isDownloaded = true;
}

void GameButton::OnBundleFailed() {
  GiveUp();
  ShowNoInternetAlert();
}

void GameButton::GiveUp() {
  _isFetching = isDownloaded = false;
  BundleQueueLogicController::Instance->DropFailedHead();
  // Undoes the lock that the tap set, so that another level can be tried.
  _galleryView->SetLocked(false);
  Hide(_downloadingImg);
}

Task GameButton::OnCompleteDownload(Ref<Bundle> bundle, bool isCashed) {
  const std::string scene = bundle->ScenePaths().at(0);
  if (!isCashed) {
    Hide(downloadImage);
    tween::Field(*_downloadingImg, _downloadingImg->fillAmount, 1, kFillSeconds).OnComplete(*this, [this] {
      Hide(_downloadingImg);
      Hide(backgroundImageForDownload);
    });
    co_await Seconds(kFillSeconds);
  }
  co_await LeaveFor(scene, kFetchedExitSeconds, kBlack);
}

Task GameButton::LeaveFor(std::string scene, float afterSeconds, Color overlay) {
  // The exit waits 0.5 seconds before its wave, which leaves the buttons 1 second for a built-in
  // level and 1.5 for a fetched one.
  StartRoutine(_galleryView->ScaleInGameButtonsWhenGameStarted());
  co_await Seconds(afterSeconds);
  co_await EngineUtils::SceneTransition::_instance()->LoadSceneAsyncWithTransition(scene, 1, overlay);
}

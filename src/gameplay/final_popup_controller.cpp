/*
 * Shows and hides the popup at the end of a level and opens the scene its buttons ask for. One
 * sequence swings the buttons in and is played backwards to hide them; while it rewinds, _rewind
 * makes both buttons deaf. Next works out the following level from the active scene's name, then
 * opens it from the app or from a downloaded bundle, or falls back to the gallery.
 * _sceneNameToLoad ties a bundle that arrives to the press that asked for it.
 */
#include "gameplay/final_popup_controller.h"

#include "content/bundle_content_manager.h"
#include "content/bundle_queue_logic_controller.h"
#include "content/no_internet_alert.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "engine/tween/tweens.h"
#include "gameplay/game_controller_base.h"
#include "gameplay/level_manager.h"
#include "shell/scene_transition.h"

using namespace engine;
using EngineUtils::SceneTransition;

namespace {

constexpr float kShowSeconds = 2;
constexpr float kHideSpeed = 4;
constexpr float kNextLevelDelay = 1;
constexpr float kTransitionSeconds = 1;

Tween SwingIn(Ref<Object> pivot) { return tween::LocalRotate(pivot, 0, kShowSeconds).Ease(OutBack); }

void GoBackToGallery() { GameControllerBase::Instance->BackButtonClick(false); }

}  // namespace

void FinalPopupController::Created() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
  GetObject().KeepAcrossScenes();
  _canvas = GetObject().Get<Canvas>();
  _canvas->enabled = false;
  replayButton->onClick.Add(*this, &FinalPopupController::ReplayButtonClick);
  nextButton->onClick.Add(*this, &FinalPopupController::NextButtonClick);

  _showSequence = tween::NewSequence().Join(SwingIn(replayButtonPivot)).Join(SwingIn(nextButtonPivot));
  // Kept after completing, since the same sequence is restarted for each level and rewound on the
  // way out.
  _showSequence.Pause().AutoKill(false).Owner(*this);
}

Task FinalPopupController::ShowFinalPopup() {
  _canvas->enabled = true;
  // HideFinalPopup leaves the sequence at four times the speed.
  _showSequence.SetTimeScale(1);
  _showSequence.Restart();
  // Hidden on its way in, the sequence never completes.
  co_await Until([this] { return _rewind || !_showSequence.IsPlaying(); });
}

Task FinalPopupController::HideFinalPopup() {
  // Nothing to do if the popup was never shown or is already hidden. A second call during the
  // rewind returns at once and does not wait for the first.
  if (_rewind || _showSequence.Position() <= 0) co_return;
  _rewind = true;
  _showSequence.SetTimeScale(kHideSpeed);
  // A fully shown popup takes 2 / 4 = 0.5 seconds to leave, and the canvas has to stay on until
  // then.
  co_await _showSequence.SmoothRewind().Rewound();
  _canvas->enabled = false;
  _rewind = false;
}

void FinalPopupController::CancelNextLevel() {
  // With the name gone, a bundle that still arrives no longer matches and is dropped.
  _sceneNameToLoad.clear();
  _nextLevel.Stop();
}

bool FinalPopupController::IsBuiltInGame(std::string sceneName) {
  return LevelManager::IsBuiltIn(AsciiLower(sceneName));
}

std::string FinalPopupController::GetSceneNameFromBuildIndex(int index) {
  const std::vector<std::string> names = Scenes::Names();
  // The cast turns a negative index into a huge one, so a single comparison covers both ends.
  return size_t(index) < names.size() ? names[size_t(index)] : "";
}

void FinalPopupController::ReplayButtonClick() {
  if (_rewind) return;
  StartTask(HideFinalPopup());
  SceneTransition::_instance()->LoadSceneWithTransition(Scenes::ActiveName());
}

void FinalPopupController::NextButtonClick() {
  if (_rewind) return;
  const auto level = LevelName::Parse(Scenes::ActiveName());
  // Checked before hiding, so the popup stays up and replay still works.
  if (!level) return log::Error("\"{}\" is not a level, so it has no next one", Scenes::ActiveName());
  StartTask(HideFinalPopup());
  _sceneNameToLoad = LevelName{level->pack, level->number + 1}.SceneName();
  // With ten levels in a pack, level 9 leads on to level 10, and level 10 to the main menu.
  if (level->number < levelsCountInEachPack) {
    _nextLevel = StartRoutine(LoadOrDownloadGameScene(_sceneNameToLoad));
  } else {
    SceneTransition::_instance()->LoadSceneWithTransition("MainMenu_Remaster");
    Prefs::SetInt(kComingFromGameKey, 1);
  }
}

Task FinalPopupController::LoadOrDownloadGameScene(std::string sceneName) {
  co_await Seconds(kNextLevelDelay);
  if (IsBuiltInGame(sceneName)) {
    log::Info("LOADING FROM BUILT IN");
    OpenLevel(sceneName);
  } else if (BundleContentManager::IsBundleDownloaded(sceneName)) {
    co_await LoadFromCache(sceneName);
  } else {
    // A level neither built in nor downloaded is not requested here.
    GoBackToGallery();
  }
}

Task FinalPopupController::LoadFromCache(std::string sceneName) {
  const std::string key = BundleKeyOf(sceneName);
  const auto onLoaded = [this, sceneName, key](Ref<Bundle> bundle) {
    // The child may have gone back meanwhile.
    if (sceneName != _sceneNameToLoad) return;
    // Ends the wait in LoadFromCache and marks the request as answered, so that the popup is not
    // brought back.
    _isFetching = false;
    _nextLevel = StartRoutine(OnCompleteDownload(bundle, BundleContentManager::IsBundleDownloaded(sceneName)));
    BundleContentManager::Instance->UnloadAllBundles({key});
  };
  log::Info("{} requested", key);
  _isFetching = true;
  BundleContentManager::Instance->AddBundleInFrontOfQueee(key, CacheNameOf(sceneName), nullptr, {*this, onLoaded},
                                                          {*this, ShowNoInternetAlert});
  co_await BundleQueueLogicController::AwaitAnswer(key, [this] { return !_isFetching; });
  // A flag still up means the wait ended without a bundle. The exchange also lowers it for the
  // next press.
  if (!std::exchange(_isFetching, false)) co_return;
  // Refused or failed, with whatever alert was due: the popup comes back, or the child would have no way on.
  BundleQueueLogicController::Instance->DropFailedHead();
  // Otherwise a late bundle could open its level over the popup that has just returned.
  _sceneNameToLoad.clear();
  co_await ShowFinalPopup();
}

Task FinalPopupController::OnCompleteDownload(Ref<Bundle> bundle, bool isCashed) {
  if (!isCashed) co_return GoBackToGallery();
  const std::string scenePath = bundle->ScenePaths().at(0);
  co_await NextFrame();
  OpenLevel(scenePath);
}

void FinalPopupController::OpenLevel(const std::string& sceneNameOrPath) {
  // Runs as a routine of its own, not as _nextLevel, so CancelNextLevel does not stop a level that
  // has begun to open.
  StartRoutine(SceneTransition::_instance()->LoadSceneAsyncWithTransition(sceneNameOrPath, kTransitionSeconds, kWhite));
}

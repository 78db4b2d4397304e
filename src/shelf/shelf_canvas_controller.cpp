/*
 * Brings the shelf button into the main menu and leads from it to the shelf scene. Update polls
 * CheckForShelf until the shelf is ready; that call ranks the apps and starts ShowShelf, which
 * loads the first app's icon and slides the button up. A press opens the parental gate, and
 * passing it starts the scene transition.
 */
#include "shelf/shelf_canvas_controller.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "gate/parental_gate.h"
#include "shelf/shelf_pictures.h"
#include "shelf/shelf_sound.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_effect.h"
#include "shell/scene_transition.h"
#include "toolkit/device_info.h"

using namespace engine;
using namespace EngineUtils;
using namespace EngineUtils::Shelf;
using namespace EngineUtils::SoundManager::Audio;

namespace {

constexpr float kTabletScale = 0.7f;
constexpr float kPhoneScale = 0.82f;
constexpr float kPauseSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;

bool IsShelfReady() {
  if (!ShelfData::_instance) return false;
  // Recomputes both flags from the files and the installed apps, so it has to run before they are
  // read.
  ShelfData::_instance->CheckToShowShelf();
  if (!*ShelfData::canShowShelf) return false;
  // Without a badge sprite the shelf counts as not downloaded. The next poll recomputes the flag,
  // so this does not stick.
  if (!*ShelfData::badgeSprite) ShelfData::isAllShelfItemsDownloaded = false;
  return *ShelfData::isAllShelfItemsDownloaded;
}

}  // namespace

void ShelfCanvasController::Start() {
  instance = this;
  // If everything is already loaded, the button appears without waiting for the first poll.
  CheckForShelf();
  audioController = AudioManager::audioController;
  clickSound = AudioClip::Load("click");
  if (*ShelfData::badgeSprite) badge->sprite = *ShelfData::badgeSprite;
}

void ShelfCanvasController::Update() {
  if (badgeShown) return;
  _timer -= Time::Delta();
  if (_timer >= 0) return;
  _timer = kPollSeconds;
  CheckForShelf();
}

void ShelfCanvasController::CheckForShelf() {
  if (!IsShelfReady()) return;
  badge->sprite = *ShelfData::badgeSprite;
  // Stops the polling in Update. HideShelf leaves it set, so a hidden button is not brought back
  // by the timer.
  badgeShown = true;
  shelfButtonRectTransform->GetObject().SetScale(DeviceInfo::IsIpad() ? kTabletScale : kPhoneScale);
  // Starts the button one full height below its place: 200 high means y = -200, and SlideTo(0)
  // raises it.
  shelfButtonRectTransform->anchoredPosition = {0, -shelfButtonRectTransform->Height()};
  const ShelfData::Apps apps = ShelfData::ShelfRotationLogic();
  // The rotation also stores scores. It can return nothing, since it drops the running app and
  // those not offered in the store country; the button then stays down.
  if (!apps.empty()) StartRoutine(ShowShelf(apps.front()));
}

Task ShelfCanvasController::ShowShelf(ShelfData::App shelfItemInfo) {
  const PictureLoad load(*this, ShelfData::GetShelfFilePath(shelfItemInfo->ButtonIcon()), kIconWidth);
  co_await load;
  const Sprite icon = load.Sprite();
  // Without an icon the button is never raised.
  if (!icon) co_return;
  image->sprite = icon;
  co_await Seconds(kPauseSeconds);
  EffectSourceOf(shelfButtonRectTransform->GetObject()).PlayOneShot(AudioClip::Load("badge"));
  SlideTo(0);
}

void ShelfCanvasController::HideShelf() { SlideTo(-badge->GetObject().Rect().Height()); }

void ShelfCanvasController::SlideTo(float y) {
  Object& button = shelfButtonRectTransform->GetObject();
  // Ends a slide still under way, so that showing and hiding don't both move the button.
  tween::Kill(button);
  tween::AnchorMove(button, Vec2(0, y), kSlideSeconds).Ease(OutSine);
}

void ShelfCanvasController::OnShelfButtonPressed() {
  (*OnShelfButtonClicked)();
  SoundEffect::PlaySound(audioController, clickSound);
  (*OnShelfParentalGateOpened)();
  ParentalGateMathUtils::ParentalGate::GetInstance(false)->Show({*this, &ShelfCanvasController::OnParentalGatePassed},
                                                                {*this, &ShelfCanvasController::OnParentalGateFailed});
}

void ShelfCanvasController::OnParentalGatePassed() {
  (*OnShelfParentalGatePassed)();
  ChangeSceneWithTransition("ShelfScene");
}

void ShelfCanvasController::ChangeSceneWithTransition(std::string sceneName) {
  StartRoutine(SceneTransition::_instance()->LoadSceneAsyncWithTransition(std::move(sceneName)));
}

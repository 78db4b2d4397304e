// A tap on the centred card opens its pack, or downloads it.
#include "content/bundles_names_holder.h"
#include "content/no_internet_alert.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/store/prefs.h"
#include "engine/tween/tweens.h"
#include "menu/category_game_button.h"
#include "menu/gallery_launch_logic.h"
#include "menu/main_menu.h"
#include "menu/menu_prefs.h"
#include "menu/pack_loader.h"
#include "menu/titles/pack_info_provider.h"
#include "shelf/shelf_canvas_controller.h"
#include "shell/audio/button_click_handler.h"
#include "shell/scene_transition.h"

using namespace engine;

namespace NewMenu {
namespace {

constexpr float kParentsButtonRise = 150;
constexpr float kParentsButtonSeconds = 0.75f;
constexpr float kUnlockSeconds = 0.5f;

bool IsPlayable(const BundlesNamesHolder& item) { return item.isBuiltIn || item.isDownloaded; }

}  // namespace

std::string MainMenu::GetObjectInCenter() const {
  return GetCurrentObjectInCenter()->Get<BundlesNamesHolder>().packName;
}

void MainMenu::OnInnerItemClicked(ObjectRef menuItem) {
  // A finger can jump from the centred card to a neighbour without a drag. That is a tap on neither.
  if (isClicked || menuItem != CurrentObject() || !menuItem->Find<CategoryGameButton>()) return;
  log::Info("{}", menuItem->name);
  // The tapped card is the item's first child; the holder sits on the item itself.
  auto& item = menuItem->Parent()->Get<BundlesNamesHolder>();
  // The network is asked about only for a pack that is not yet playable, so the others open
  // offline as well.
  if (IsPlayable(item)) {
    StartTask(OpenCenteredPack());
  } else if (Device::Current().IsOnline()) {
    DownloadTappedPack(item);
  } else {
    ShowNoInternetAlert();
  }
}

Task MainMenu::OpenCenteredPack() {
  log::Info("ITEM CLICKED: BUILT IN");
  log::Info("Clicking Sound 2");
  ButtonClickHandler::Instance->PlayClickButtonSound();
  log::Info("BACKGROUND WORKED 2");
  // Comes before the wait: it sets isClicked, so a second tap during the exit is refused and
  // cannot load the gallery twice.
  BeginLeaving();
  co_await PlayExit();
  // The name is read after the exit, from the card centred at that time, so the centre must not
  // change while the cards leave.
  LoadGallery(CurrentObject()->Get<PackLoader>().PackName());
}

void MainMenu::BeginLeaving() {
  eventSystems->SetActive(false);
  TurnOffButtons();
  isClicked = true;
  MoveUIElementsOnGalleryLoad();
}

void MainMenu::MoveUIElementsOnGalleryLoad() {
  // Relative, so the button travels 150 from wherever it stands. InBack first pulls it slightly
  // the other way.
  tween::LocalMove(forParents, kVertical, kParentsButtonRise, kParentsButtonSeconds).Relative().Ease(InBack);
  if (ShelfCanvasController::instance) ShelfCanvasController::instance->HideShelf();
}

void MainMenu::LoadGallery(const std::string& packName) {
  Prefs::SetString(kPackToLoadKey, packName);
  // Otherwise GalleryLaunchLogic would read the name back at the next visit, and a late request
  // for this pack could open the gallery again.
  Prefs::DeleteKey(kLastClickedPackKey);
  EngineUtils::SceneTransition::_instance()->LoadSceneWithTransition("Gallery");
}

void MainMenu::DownloadTappedPack(BundlesNamesHolder& item) {
  // Must be remembered before the download starts, because a request is compared with this name.
  // After taps on pack A and then pack B, a request for A is refused even if A finishes first.
  GalleryLaunchLogic::Instance->SetLastSelectedPackName(item.packName);
  // The tap counts as a touch, so a pack that is ready within two seconds of it does not open by
  // itself.
  GalleryLaunchLogic::Instance->StartCoutingTime();
  log::Info("ITEM CLICKED: TO DOWNLOAD {}", item.GetObject().name);
  StartDownload(item);
}

void MainMenu::CallCDN(ObjectRef menuItem, Pack pack) {
  downloadingPack = pack;
  StartDownload(menuItem->Parent()->Get<BundlesNamesHolder>());
}

void MainMenu::StartDownload(BundlesNamesHolder& item) {
  Object& lock = item.lockBack->GetObject();
  tween::Scale(lock, 0.f, kUnlockSeconds).OnComplete(lock, [&lock] { lock.SetActive(false); });
  item.EnableAnimation();
  StartRoutine(item.DownloadOrLoadPack());
}

void MainMenu::DisableDownloadingPacks() {
  for (const ObjectRef& menuItem : menuItems) {
    // Here the list holds the carousel items, so the holder is read directly and not through a
    // card's parent. Playable packs keep their state.
    if (auto& item = menuItem->Get<BundlesNamesHolder>(); !IsPlayable(item)) item.Reset();
  }
}

std::vector<std::string> MainMenu::DownloadPackNames() const {
  std::vector<std::string> names;
  for (const ObjectRef& card : _downloadPackMenuItems) names.push_back(card->Get<PackInfoProvider>().PackName());
  return names;
}

void MainMenu::CopyDataToBackgroundDownloader() { log::Warning("BACKGROUND DOWNLOAD"); }

}  // namespace NewMenu

/*
 * Runs the shelf scene in two steps. The controller turns on one of two designs and turns off the
 * other; a ShelfScene then picks its banner, card template and grid, and fills them. ChooseLayout
 * must come before Fill, which reads the banner and template it sets. The back key and the close
 * button share one handler.
 */
#include "shelf/shelf_scene.h"

#include "engine/core/log.h"
#include "engine/ui/layout_group.h"
#include "shelf/shelf_item.h"
#include "shelf/shelf_sound.h"
#include "shell/escape_button_click_handler.h"
#include "shell/scene_transition.h"
#include "toolkit/device_info.h"

namespace EngineUtils::Shelf {

using namespace engine;
using Vantoro::engine_utils::BackButton::EscapeButtonClickHandler;

namespace {

struct GridShape {
  int columns;
  Vec2 cell;
  Vec2 spacing;
  float leftPadding;
};
// Across the grid, two columns take 25 + 507 + 24 + 507 = 1063 units, and one column takes 80 +
// 920 = 1000.
constexpr GridShape kTwoColumns{2, {507, 210}, {24, 13}, 25};
constexpr GridShape kOneColumn{1, {920, 338}, {24, 40}, 80};

void Shape(Object& list, const GridShape& shape) {
  auto& grid = list.Get<GridLayoutGroup>();
  grid.fixedColumnCount = shape.columns;
  grid.cellSize = shape.cell;
  grid.spacing = shape.spacing;
  grid.padding = {.left = shape.leftPadding};
}

}  // namespace

void ShelfSceneController::Start() {
  const bool isTablet = DeviceInfo::IsIpad();
  const bool isLandscape = DeviceInfo::IsDeviceLandscape();
  log::Info("is ipad: {} is landscape {}", isTablet ? "True" : "False", isLandscape ? "True" : "False");
  // A tablet held in landscape gets the other design, the same as a device in portrait.
  const bool isPhoneLandscape = !isTablet && isLandscape;
  if (isPhoneLandscape) log::Info("Iphone and landscape");
  iphoneLandscapeDesign->SetActive(isPhoneLandscape);
  notIphoneLandscapeDesign->SetActive(!isPhoneLandscape);
}

void ShelfScene::Start() {
  shelfItems = *ShelfData::apps;
  audioSource = EffectSourceOf(GetObject());
  clickSound = AudioClip::Load("navigation/common/sounds/click");
  ChooseLayout();
  Fill();
  EscapeButtonClickHandler::Subscribe({*this, &ShelfScene::OnCloseButtonPresses});
}

// Must name the same object and method as the subscription in Start, or the back key would go on
// calling this scene.
void ShelfScene::Disabled() { EscapeButtonClickHandler::Unsubscribe({*this, &ShelfScene::OnCloseButtonPresses}); }

void ShelfScene::ChooseLayout() {
  // The parent's name decides first, whatever the screen. This design keeps the grid settings it
  // has in the scene, as no Shape call is made for it.
  if (GetObject().Parent()->name == kPhoneLandscapeCanvas) {
    bigBanner = bigBannerIphone;
    shelfItem = smallItemTemplate;
  } else if (DeviceInfo::IsIpad() || DeviceInfo::IsDeviceLandscape()) {
    UseTwoColumns();
  } else {
    UseOneColumn();
  }
  bigBanner->SetActive(true);
}

void ShelfScene::UseTwoColumns() {
  bigBanner = bigBannerIpad;
  bigBannerIphone->SetActive(false);
  shelfItem = smallItemTemplate;
  Shape(*allGames, kTwoColumns);
}

void ShelfScene::UseOneColumn() {
  // Scales the current size, so this must run once per scene: a second call would make the button
  // four times its first size.
  closeBtn->Rect().sizeDelta *= 2.f;
  bigBanner = bigBannerIphone;
  bigBannerIpad->SetActive(false);
  shelfItem = largeItemTemplate;
  Shape(*allGames, kOneColumn);
}

void ShelfScene::Fill() {
  log::Info("shelfItems.count: {}", shelfItems.size());
  ShelfData::Apps shown = shelfItems;
  // Filters a copy, because closing still needs the first app of the full list. That app stays
  // even when installed, as it fills the big banner: of A, B and C with A and B installed, A and C
  // are shown. On an empty list the test never runs, so front() is not reached.
  std::erase_if(shown, [&](const ShelfData::App& app) { return app != shelfItems.front() && IsInstalled(*app); });
  StartRoutine(ShelfItem::MakeItems(shown, bigBanner->Find<ShelfItem>(), shelfItem, allGames));
}

void ShelfScene::OnCloseButtonPresses() {
  // The back key still gets through while the scene fades.
  if (std::exchange(_isClosing, true)) return;
  if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
  audioSource->PlayOneShot(clickSound);
  const Ref<SceneTransition> transition = SceneTransition::_instance();
  transition->LoadSceneWithTransition(transition->previouSceneName);
}

}  // namespace EngineUtils::Shelf

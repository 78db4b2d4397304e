/*
 * Runs the parents' area: it settles the settings, takes over screen rotation and the back button,
 * and builds a page and a menu item for each page that is not hidden. The settings come first in
 * Created, because every later step reads them. From then on, events drive it: a menu item calls
 * ShowPage, a change of shape calls UpdateLayout, and going back restores the rotation and loads
 * the previous scene. The back button subscription made in Init is undone in Destroyed.
 */
#include "parents/for_parents_controller.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/locale/catalogue.h"
#include "shell/escape_button_click_handler.h"
#include "shell/scene_transition.h"
#include "toolkit/sound_player.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using namespace engine;
using VTToolkitUIElements::UIKit::SoundPlayer;

using Vantoro::engine_utils::BackButton::EscapeButtonClickHandler;

namespace {

constexpr float kLandscapeRightPadding = 32;

template <class Wanted, class Unwanted>
LinearLayoutGroup& ReplaceGroup(Object& canvas) {
  // The two kinds of group would arrange the same children, so the other kind goes first. A group
  // of the wanted kind is reused, so repeated calls add nothing.
  if (auto* old = canvas.Find<Unwanted>()) old->Destroy();
  auto* group = canvas.Find<Wanted>();
  return group ? *group : canvas.Add<Wanted>();
}

void DestroyChildren(Object& parent) {
  // Going from the last child to the first keeps the remaining indices right, whether or not a
  // child leaves the list at once.
  for (int i = parent.ChildCount(); i-- > 0;) parent.Child(i).Destroy();
}

}  // namespace

void ForParentsController::Created() {
  if (!_useDefaultSettings) {
    // If the resource cannot be loaded, the assigned settings stay in use.
    if (auto shipped = Resources::Load<ForParentsSettings>(ForParentsSettings::kResource)) _settings = shipped;
  }
  Init();
  RemovePlaceholders();
  BuildPages();
}

void ForParentsController::Destroyed() {
  EscapeButtonClickHandler::Unsubscribe({*this, &ForParentsController::OnSystemBackButtonClick});
}

void ForParentsController::Init() {
  EscapeButtonClickHandler::Subscribe({*this, &ForParentsController::OnSystemBackButtonClick});
  _settings->ApplyOrientation();
  _preloader->Show();
}

void ForParentsController::RemovePlaceholders() {
  // The pages alone decide: without any, the menu items are left alone too.
  if (_pagesContainer->ChildCount() == 0) return;
  DestroyChildren(*_pagesContainer);
  DestroyChildren(*_menuItemsContainer);
}

void ForParentsController::BuildPages() {
  MenuItemAdjuster* first = nullptr;
  for (const auto& data : _pagesData) {
    // Pages are compared by pointer, so HiddenPages must hold the same objects as _pagesData, not
    // equal copies.
    if (std::ranges::count(_settings->HiddenPages, data) > 0) continue;
    MenuItemAdjuster& item = BuildPage(*data);
    // With pages A, B and C and B as the active one, this picks A, then B, and C changes nothing.
    if (!first || data == _settings->ActivePage) first = &item;
  }
  if (first) ShowPage(*first);
}

MenuItemAdjuster& ForParentsController::BuildPage(const PageData& data) {
  Object& page = Instantiate(data.Content, _pagesContainer.Get());
  page.Get<Pages::PageSetup>().SetUpPage(_settings);
  page.SetActive(false);

  auto& item = Instantiate(_menuItemTemplate, _menuItemsContainer.Get()).Get<MenuItemAdjuster>();
  item.GetObject().name = data.Name;
  item.Init(page, data.MenuIcon, {*this, &ForParentsController::ShowPage}, locale::Translate(data.Term));
  return item;
}

void ForParentsController::ShowPage(MenuItemAdjuster& item) {
  // Choosing the page already shown does nothing, and so leaves the menu as it is.
  if (_activeItem == &item) return;
  if (_activeItem) _activeItem->ResetItem();
  _activeItem = item;
  // In portrait this toggles the panel, so a choice made in the open panel closes it. In landscape
  // it has no effect.
  Menu().SwitchMenu();
  item.Activate();
  auto& scroll = _pagesContainer->Get<ScrollRect>();
  // Stopped before the content is swapped, so the old page's momentum does not move the new one.
  scroll.StopMovement();
  scroll.content = item.Page->Rect();
}

void ForParentsController::UpdateLayout() {
  // A square screen counts as horizontal.
  Screen::Width() < Screen::Height() ? SetVerticalCanvas() : SetHorizontalCanvas();
}

void ForParentsController::SetVerticalCanvas() {
  auto& group = ReplaceGroup<VerticalLayoutGroup, HorizontalLayoutGroup>(*_canvas);
  group.childForceExpandWidth = true;
  group.padding.right = 0;
  // A bar 120 high gives an offset of -120, which keeps the pages below it.
  SetViewportTop(-Menu().MenuTopHeight());
}

void ForParentsController::SetHorizontalCanvas() {
  // The panel may have been left closed in portrait, but the landscape column has no such state.
  _menu->GetObject().SetActive(true);
  auto& group = ReplaceGroup<HorizontalLayoutGroup, VerticalLayoutGroup>(*_canvas);
  group.childForceExpandHeight = true;
  group.padding.right = kLandscapeRightPadding;
  SetViewportTop(0);
}

void ForParentsController::SetViewportTop(float offset) {
  _viewport->SetOffsets(_viewport->OffsetMin(), {_viewport->OffsetMax().x, offset});
}

void ForParentsController::OnSystemBackButtonClick() {
  GetObject().Get<SoundPlayer>().PlayClickSound();
  OnBackButtonClick();
}

void ForParentsController::OnBackButtonClick() {
  // The rotation rules go back before the scene change, so the next scene does not start with this
  // one's.
  _settings->ResetOrientation();
  const auto transition = EngineUtils::SceneTransition::_instance();
  if (transition->previouSceneName.empty())
    return log::Info("THERE IS NO =SceneTransition._instance.previouSceneName=");
  StartRoutine(transition->LoadSceneAsyncWithTransition(transition->previouSceneName));
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents

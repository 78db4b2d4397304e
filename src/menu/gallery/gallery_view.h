#pragma once

#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/audio/audio_clip.h"
#include "menu/gallery/gallery_page.h"
#include "menu/menu_scrollview.h"

// The gallery: a carousel with one page of level buttons for every pack on the device.
class GalleryView : public EngineUtils::CustomScrollView::MenuScrollview {
 public:
  using Pages = std::vector<engine::Ref<engine::Object>>;

  // Where the controls wait, off screen.
  static constexpr engine::Vec2 kLeftArrowAway{-400, 0};
  static constexpr engine::Vec2 kRightArrowAway{400, 0};
  static constexpr engine::Vec2 kBackButtonAway{25, 200};

  static inline engine::Ref<GalleryView> Instance;

  // The pages' own components must be created before this one. Pages that are not shown are switched off, and hold
  // no pictures.
  Pages galleryItemsHolder;
  // A second page for each pack. Two or three pages are too few for an endless strip.
  Pages galleryItemsCloneHolder;
  engine::Ref<engine::Object> backButton;
  engine::Ref<engine::Object> leftButton;
  engine::Ref<engine::Object> rightButton;
  engine::Ref<engine::Object> eventSystem;
  engine::Ref<engine::AudioClip> backgroundMainMenuSound;
  engine::Ref<engine::AudioClip> galleryToMenu;
  // An arrow is moving the carousel, and the backgrounds with it.
  bool isNextPreviousButtonPressed = false;
  // From how well the current page is centred, 0 to 1, to how far its background is shown.
  engine::Curve function;
  // Level taps and arrow presses are accepted.
  bool isClickable = true;

  bool& NextPreviousButtons() { return isNextPreviousButtonPressed; }
  bool& IsClickable() { return isClickable; }
  engine::Ref<engine::Object>& EventSystem() { return eventSystem; }
  // Locked, the gallery takes no touch at all, and no back key.
  void SetLocked(bool locked);

  bool IsLeavingForMenu() const { return isBackButtonPressed; }

  void LoadMenu();
  // Clears the screen for the level that was tapped.
  engine::Task ScaleInGameButtonsWhenGameStarted();
  void OpenGameButtonClick(const std::string& sceneName);
  float GetValue(float percent) const { return function.Evaluate(percent); }
  static engine::Vec2 GetScreenSizeInWorld();
  // The gap between two pages on this screen, in canvas units.
  static float PageSpacing();

  void OnInnerItemClicked(engine::Ref<engine::Object> menuItem) override;
  void OnItemClicked(engine::Ref<engine::Object>) override {}
  void OnItemPressed(engine::Ref<engine::Object>) override {}
  void OnItemReleased(engine::Ref<engine::Object>) override {}
  void OnInnerItemPressed(engine::Ref<engine::Object>) override {}
  void OnInnerItemReleased(engine::Ref<engine::Object>) override {}

 protected:
  void Created() override;
  void Enabled() override;
  void LateUpdate() override;

 private:
  void ChangeGalleryItems();
  void CreateGalleryView();
  void ChoosePages();
  engine::Ref<engine::Object> Index(const Pages& pages);
  engine::Task ScaleInGameButtonsWhenGameStartedForBuiltIn(engine::Ref<ChildCounter> grid);
  void StartBackgrounds(const Pages& pages);
  engine::Task LoadBackground(engine::Ref<engine::Object> background);
  engine::Task ActivateBackgroundTransitions();

  // Lets the pictures of the pages far from the centre go, and loads those of the pages that come near.
  void KeepNearPictures();
  void ScaleUIElements();
  void ScrubBackgrounds();
  void SetBackground(GalleryPackBackgroundHolder& current, GalleryPackBackgroundHolder* next, float percent);

  engine::Task ScaleInGameButtons(ChildCounter::Buttons children);
  engine::Task DelayUIButtonsMove();
  engine::Task ReturnToMenu();
  void SlideControlsAway();
  void HideCentredBackground();

  Pages _actualGallery;
  engine::Ref<engine::Object> _menuItem;
  float pageWidth = 0;
  bool _activateBackGroundSmoothTransition = false;
  bool isBackButtonPressed = false;
};

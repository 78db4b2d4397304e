#pragma once

#include "content/pack_menu.h"
#include "engine/core/component.h"

namespace NewMenu {
class MainMenu;
}

// Opens the gallery of a pack that has finished downloading, but only when the child is plainly waiting for it.
class GalleryLaunchLogic : public engine::Component, public GalleryLauncher {
 public:
  static inline engine::Ref<GalleryLaunchLogic> Instance;

  engine::Ref<NewMenu::MainMenu> _mainMenu;
  bool timerEnabled = true;
  bool sceneChangeStarted = false;

  // Remembered even when the menu is left and entered again.
  void SetLastSelectedPackName(const std::string& packName);
  void StartCoutingTime() { ResetTimer(); }
  // Decides at once, and only once.
  void RequestOpenGallery(const std::string& requestedPackName) override;
  bool IsSceneChangeStarted() const override { return sceneChangeStarted; }
  void CheckForGalleryOpen();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ResetTimer();
  engine::Task CountIdleSeconds();
  // Null when nothing speaks against opening.
  const char* ReasonToRefuse(const std::string& packName) const;
  engine::Task OpenGallery();

  std::string lastClickedPackName;
  // Whole seconds of real time.
  float secondsPassedFromLastTouch = 0;
  engine::Routine _timer;
};

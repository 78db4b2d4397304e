#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/render/image.h"
#include "shelf/shelf_data.h"
#include "shell/audio/audio_controller.h"

// The main menu's way to the shelf. It stays out of view until there is an app to offer and its pictures have arrived.
class ShelfCanvasController : public engine::Component {
 public:
  static inline engine::Ref<ShelfCanvasController> instance;
  static inline engine::RunScoped<engine::Event<>> OnShelfButtonClicked;
  static inline engine::RunScoped<engine::Event<>> OnShelfParentalGateOpened;
  static inline engine::RunScoped<engine::Event<>> OnShelfParentalGatePassed;

  // In view at the anchored position (0, 0).
  engine::Ref<engine::RectTransform> shelfButtonRectTransform;
  engine::Ref<engine::Image> image;
  // The button hides by sinking as far as this rectangle is high.
  engine::Ref<engine::Image> badge;

  virtual void CheckForShelf();
  virtual void ChangeSceneWithTransition(std::string sceneName);
  void TryShowShelf() { CheckForShelf(); }
  void HideShelf();
  void OnShelfButtonPressed();

 protected:
  void Start() override;
  void Update() override;

 private:
  static constexpr float kPollSeconds = 3;

  engine::Task ShowShelf(EngineUtils::Shelf::ShelfData::App shelfItemInfo);
  void SlideTo(float y);
  void OnParentalGatePassed();
  void OnParentalGateFailed() {}

  float _timer = kPollSeconds;
  bool badgeShown = false;
  engine::Ref<EngineUtils::SoundManager::Audio::AudioController> audioController;
  engine::Ref<engine::AudioClip> clickSound;
};

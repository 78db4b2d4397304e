#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "shelf/shelf_data.h"

namespace EngineUtils::Shelf {

// Picks the design of the shelf scene that suits the screen.
class ShelfSceneController : public engine::Component {
 public:
  engine::Ref<engine::Object> iphoneLandscapeDesign;
  engine::Ref<engine::Object> notIphoneLandscapeDesign;

 protected:
  void Start() override;
};

// One design of the shelf scene: the first app as a big banner, and the others that are not installed in a grid.
class ShelfScene : public engine::Component {
 public:
  // The name of its parent tells it which design it is.
  static constexpr const char* kPhoneLandscapeCanvas = "Canvas_landscape_iphone";
  static constexpr const char* kOtherCanvas = "Canvas_landscape_portrail";

  engine::Template smallItemTemplate;
  engine::Template largeItemTemplate;
  // Each carries a ShelfItem.
  engine::Ref<engine::Object> bigBannerIpad;
  engine::Ref<engine::Object> bigBannerIphone;
  // Carries a grid layout.
  engine::Ref<engine::Object> allGames;
  engine::Ref<engine::Object> closeBtn;

  void OnCloseButtonPresses();

 protected:
  void Start() override;
  void Disabled() override;

 private:
  void ChooseLayout();
  void UseTwoColumns();
  void UseOneColumn();
  void Fill();

  engine::Ref<engine::Object> bigBanner;
  engine::Template shelfItem;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::AudioClip> clickSound;
  ShelfData::Apps shelfItems;
  bool _isClosing = false;
};

}  // namespace EngineUtils::Shelf

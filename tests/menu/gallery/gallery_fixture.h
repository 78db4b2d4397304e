#pragma once

#include "engine/core/screen.h"
#include "engine/render/image.h"
#include "engine/store/prefs.h"
#include "menu/gallery/gallery_view.h"
#include "support/game_test.h"

class GalleryTest : public GameTest {
 protected:
  // Starts the app in the gallery of that pack, and waits until everything has moved in.
  void Open(const std::string& pack) {
    engine::Prefs::SetString("packToLoad", pack);
    Start("Gallery");
    Settle();
  }
  void Settle() { StepSeconds(2); }

  static GalleryView& Gallery() { return *GalleryView::Instance; }
  static engine::Object& Page() { return *Gallery().GetCurrentObjectInCenter(); }
  static std::string CentredPack() { return Page().Get<PackStatusChecker>().PackNameToCheckStatus(); }
  static engine::Object& Level(int number) { return Page().Child(0).Child(number - 1); }
  static std::string IconOf(int number) { return Level(number).Child(0).Get<engine::Image>().sprite.name; }
  static engine::Object& Arrow(const std::string& side) { return Named(side + "-arrow").Child(0); }
  // The point at that share of the screen's width, below the arrows.
  static Spot Across(float share) { return engine::Screen::Size() * engine::Vec2(share, 0.3f); }
};

#pragma once

#include "menu/gallery/gallery_view.h"

// An arrow: hides the background, turns one page and shows the new background.
class BackgroundChecker : public engine::Component {
 public:
  engine::Ref<GalleryView> galleryView;

  void LeftPack() { StartTask(TurnPage(false)); }
  void RightPack() { StartTask(TurnPage(true)); }

 private:
  engine::Task TurnPage(bool toNext);
  engine::Task SetActiveIsClickable();
};

// Moves the arrows' graphics, their first children, in from the edges: the wider the screen, the further.
class GalleryButtonChanger : public engine::Component {
 public:
  engine::Ref<engine::Object> leftButton;
  engine::Ref<engine::Object> rightButton;

 protected:
  void Start() override { ChangeScale(); }

 private:
  void ChangeScale();
};

// Lets the back key leave the gallery.
class EscapeFunction : public engine::Component {
 public:
  engine::Ref<GalleryView> galleryView;

  void Back() { galleryView->LoadMenu(); }

 protected:
  void Start() override;
  void Destroyed() override;
};

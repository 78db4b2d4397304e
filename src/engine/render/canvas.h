#pragma once

#include "engine/render/drawable.h"

namespace engine {

enum class RenderMode {
  // Sorted among the world's sprites.
  ScreenSpaceCamera,
  // Above everything else.
  ScreenSpaceOverlay,
};

// Draws the graphics below it. The outermost canvas of a hierarchy is placed and scaled so that its rectangle fills the
// main camera's view, in both modes: the world position of a UI object is always in world units.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  // A nested canvas sorts by its own values only with this set.
  bool overrideSorting = false;

  bool IsRoot() const;
  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  // Happens by itself at the start of a frame and before layout. Call it to see a changed scaler at once.
  void Fit();
  static void FitAll();

 protected:
  void Created() override;
  void Enabled() override { Fit(); }
};

// Sets the scale of the outermost canvas on its object; without one, a canvas unit is a pixel.
class CanvasScaler : public Component {
 public:
  // Expand keeps the whole reference rectangle on screen; Shrink keeps the screen within it.
  enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

  MatchMode matchMode = MatchMode::MatchWidthOrHeight;
  Vec2 referenceResolution{1920, 1080};
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight = 1;

  float Factor() const;
};

// Fades or blocks everything below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips the graphics of its object and of those below it to its upright rectangle, for drawing and for presses.
class RectMask : public Component {};

}  // namespace engine

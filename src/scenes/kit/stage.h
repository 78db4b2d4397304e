#pragma once

#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"

// What nearly every scene starts with.

// The child's screens are drawn for landscape windows from 4:3 to 21:9. A window narrower than 4:3 shows the 4:3 view
// whole, widened to its width, with room above and below: this is the least width of the pictures, pages and cards.
constexpr float kLandscapeWidth = 1440;
// The canvases of the buttons a child presses keep a little less, so that in an upright window a button keeps a
// finger's size: a 150-unit button still spans 125 of the 1080 units across the window's short side.
constexpr float kButtonsWidth = 1296;

// The main camera with the audio listener; presses reach colliders through it. At its own size a world unit is 100
// canvas units.
engine::Camera& AddCamera(engine::Color background = engine::kWhite);
// Where the least view lies in a window narrower than it, which has room to spare above and below.
enum class ViewPlace {
  Centred,
  // For a scene whose figures stand on ground that its backdrop lays along the window's lower edge.
  OnTheLowerEdge,
};

// Widens the main camera's view in a window narrower than `leastView` (world units), keeping it that high elsewhere.
void KeepView(engine::Camera& camera, engine::Vec2 leastView, ViewPlace place = ViewPlace::Centred);
// The main camera of a child's screen: its view keeps the 4:3 view whole.
engine::Camera& AddLandscapeCamera(ViewPlace place = ViewPlace::Centred);

// The object "EventSystem", which a screen switches off to block every touch and the back key.
engine::EventSystem& AddEventSystem();

// Makes `root` a canvas that is 1080 units high and takes presses.
engine::Canvas& MakeCanvas(engine::Object& root, int sortingOrder = 0,
                           engine::RenderMode mode = engine::RenderMode::ScreenSpaceCamera);
// Keeps at least `leastWidth` units across the canvas on `root`: a window narrower than that shrinks the whole
// canvas, which stays 1080 units high on any other.
void KeepWidth(engine::Object& root, float leastWidth);

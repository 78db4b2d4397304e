#pragma once

#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"

// What nearly every scene starts with.

// The main camera with the audio listener; presses reach colliders through it. At its own size a world unit is 100
// canvas units.
engine::Camera& AddCamera(engine::Color background = engine::kWhite);

// The object "EventSystem", which a screen switches off to block every touch and the back key.
engine::EventSystem& AddEventSystem();

// Makes `root` a canvas that is 1080 units high and takes presses.
engine::Canvas& MakeCanvas(engine::Object& root, int sortingOrder = 0,
                           engine::RenderMode mode = engine::RenderMode::ScreenSpaceCamera);
// Keeps at least `leastWidth` units across the canvas on `root`: a window narrower than that shrinks the whole
// canvas, which stays 1080 units high on any other.
void KeepWidth(engine::Object& root, float leastWidth);

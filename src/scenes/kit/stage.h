#pragma once

#include "engine/render/camera.h"
#include "engine/render/canvas.h"

// What nearly every scene starts with.

// The main camera with the audio listener. At the default size a world unit is 100 canvas units.
engine::Camera& AddCamera(engine::Color background = engine::kWhite, float size = 5.4f);

// Makes `root` a canvas that is 1080 units high and takes presses.
engine::Canvas& MakeCanvas(engine::Object& root, int sortingOrder = 0,
                           engine::RenderMode mode = engine::RenderMode::ScreenSpaceCamera);

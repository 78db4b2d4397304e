#pragma once

#include "engine/core/object.h"
#include "engine/render/image.h"

// What the two curtains over the screen share: the ScreenTransition beside this file, and the shell's scene transition.
namespace EngineUtils::Curtain {

// Above every other canvas.
inline constexpr int kSortingOrder = 9999;

enum class OriginColor { Black, White, Custom };

// The overlay picture: the child "Image" of the curtain's object.
engine::Image& OverlayOf(const engine::Object& curtain);
// The overlay's colour at rest: clear black or white, or the custom colour as it is.
engine::Color RestingColor(OriginColor origin, engine::Color custom);

}  // namespace EngineUtils::Curtain

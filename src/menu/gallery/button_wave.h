#pragma once

#include "engine/tween/tween.h"
#include "menu/gallery/gallery_page.h"

// Scales the buttons one after another, the last of the list first.
engine::Sequence ScaleInAWave(const ChildCounter::Buttons& buttons, float scale, engine::Easing ease);

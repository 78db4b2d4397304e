#pragma once

#include <string>

#include "engine/ui/button.h"

// Each adds a centred child that shrinks a little under the finger.

// At the picture's own size.
engine::Button& AddButton(engine::Object& parent, std::string name, std::string_view picture);
// A pill with a label, which is its child "label".
engine::Button& AddTextButton(engine::Object& parent, std::string name, std::string text,
                              engine::Vec2 size = {420, 120});
// The round button "back" in the upper left corner of `canvas`.
engine::Button& AddBackButton(engine::Object& canvas);

#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/text/text.h"

// Each adds a child with a UI rectangle, centred in its parent, that takes no presses.

// At the picture's own size.
engine::Image& AddImage(engine::Object& parent, std::string name, std::string_view picture,
                        engine::Color tint = engine::kWhite);
// A block of colour that fills its parent.
engine::Image& AddBlock(engine::Object& parent, std::string name, engine::Color color, float cornerRadius = 0);
// Bold, centred text that fills its parent.
engine::Text& AddLabel(engine::Object& parent, std::string name, std::string text, float fontSize, engine::Color color);

// Lets a text that its rectangle cannot hold become smaller, down to `leastShare` of its size, and then end in dots.
// It stays on one line as long as shrinking lets it: a label or title then breaks only where it must, and no word of
// a language that writes none apart is cut in two.
engine::Text& ShrinkToFit(engine::Text& text, float leastShare = 0.7f);

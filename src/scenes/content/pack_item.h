#pragma once

#include "content/bundles_names_holder.h"

// Adds the pack item to `item`, and its download look on top of what `card` holds so far, centred on the card's face.
// Freezes the character, which may be null, until the pack can be played. The caller sets `_mainMenu`.
BundlesNamesHolder& AddPackItem(engine::Object& item, engine::Object& card, engine::SkeletonGraphic* character,
                                Pack pack);

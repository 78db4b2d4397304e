#pragma once

#include "content/bundles_names_holder.h"

// Adds a carousel item with its card, "card-" and the pack's menu name. The caller sets the pack item's `_mainMenu`.
BundlesNamesHolder& AddPackCard(engine::Object& parent, Pack pack);

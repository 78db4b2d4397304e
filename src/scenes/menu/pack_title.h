#pragma once

#include "content/pack.h"
#include "engine/text/text.h"

// Adds the pack's name in the current language to `parent`, curved over a card at its centre, with a shadow.
engine::Text& AddPackTitle(engine::Object& parent, Pack pack);

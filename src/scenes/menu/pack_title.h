#pragma once

#include "content/pack.h"
#include "engine/core/object.h"

// Adds the child "title" to a card: a glow, and the pack's name with its shadow, bent over the card's round face.
// It carries a PackInfoProvider, and turns about the card's centre.
engine::Object& AddPackTitle(engine::Object& card, Pack pack);

// The pack as the title tables spell it.
std::string TitleNameOf(Pack pack);

#pragma once

#include "content/pack.h"
#include "engine/core/object.h"

// How long the cards take to come in and to go out.
inline constexpr int kCardMotionMilliseconds = 850;

// Adds an item for the main menu's carousel, sized for the screen. Its first child is the card "card-<menu pack name>".
engine::Object& AddPackCard(engine::Object& parent, Pack pack);

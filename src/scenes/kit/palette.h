#pragma once

#include <string_view>

#include "engine/core/color.h"

// The game's own colours, which more than one screen uses. A pack's colours come from PackColor below.

// Pills, links and whatever else the finger may choose.
inline constexpr engine::Color kAccent = engine::Color::Hex(0x6c55e0);
// Text on the white cards of the parents' area and the shelf.
inline constexpr engine::Color kDeepInk = engine::Color::Hex(0x2b2160);
// Text and progress bars of the developer scenes, and text on the cream of the quit popup.
inline constexpr engine::Color kPlainInk = engine::Color::Hex(0x4b3a9c);
// The violet of the main menu and the shelf behind it: a label, a heading's outline.
inline constexpr engine::Color kSkyInk = engine::Color::Hex(0x5440c4);

// A colour of a pack's palette.json, such as "deep". The pack goes by its scene prefix.
engine::Color PackColor(std::string_view pack, std::string_view name);

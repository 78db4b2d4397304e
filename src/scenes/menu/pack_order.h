#pragma once

#include <array>

#include "content/pack.h"

// The order of the menu's cards and of the gallery's pages.
inline constexpr std::array kPackOrder = {Pack::Animals,   Pack::Sweets,     Pack::Underwater,
                                          Pack::Dinosaurs, Pack::FairyTales, Pack::Professions,
                                          Pack::Halloween, Pack::Christmas,  Pack::Space};

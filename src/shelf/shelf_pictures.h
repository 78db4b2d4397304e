#pragma once

#include <filesystem>

#include "engine/render/sprite.h"

namespace EngineUtils::Shelf {

// About the width, in canvas units, at which each kind of picture is drawn.
inline constexpr int kBadgeWidth = 100;
inline constexpr int kIconWidth = 200;
inline constexpr int kBannerWidth = 900;

// The whole of a cached picture; the empty sprite when it is missing or does not decode. A picture far wider than
// `shownWidth` is reduced, since it would look grainy and waste memory.
engine::Sprite LoadPicture(const std::filesystem::path& file, int shownWidth);

// By its header alone.
bool HoldsPicture(const std::filesystem::path& file);

}  // namespace EngineUtils::Shelf

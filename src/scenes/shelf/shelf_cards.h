#pragma once

#include "engine/core/object.h"

// The cards of the shelf. Each carries a ShelfItem.

inline constexpr engine::Vec2 kSmallCardSize{507, 210};
inline constexpr engine::Vec2 kWideBannerSize{1038, 366};
inline constexpr engine::Vec2 kTallBannerSize{920, 782};

// An icon beside the texts; the large one is for a phone held upright.
engine::Object& AddSmallCard(engine::Object& parent);
engine::Object& AddLargeCard(engine::Object& parent);

// A banner beside the texts, or above them. Until it is filled it shows this game.
engine::Object& AddWideBanner(engine::Object& parent);
engine::Object& AddTallBanner(engine::Object& parent);

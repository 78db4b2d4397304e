#pragma once

// The preferences through which the menu and the gallery hand a pack to each other. The one that a finished level
// leaves for the menu is in content/pack.h, where the levels can reach it.

// The menu name of the pack that the next screen opens on.
inline constexpr const char* kPackToLoadKey = "packToLoad";
// The menu name of the pack whose download the child started last.
inline constexpr const char* kLastClickedPackKey = "lastClickedPack";

#pragma once

// The preferences through which the menu, the gallery and the levels hand a pack to each other.

// The menu name of the pack that the next screen opens on.
inline constexpr const char* kPackToLoadKey = "packToLoad";
// The menu name of the pack whose download the child started last.
inline constexpr const char* kLastClickedPackKey = "lastClickedPack";
// 1 when the last level of a pack has just been finished.
inline constexpr const char* kComingFromGameKey = "ComingFromGame";

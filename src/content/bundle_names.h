#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kBundleExtension = ".bundle";

// The file name of a scene's bundle on the CDN, and its key in the queue.
inline std::string BundleKeyOf(const std::string& sceneName) { return sceneName + std::string(kBundleExtension); }
// The name of that bundle in the cache.
inline std::string CacheNameOf(const std::string& sceneName) { return sceneName + "-scene"; }

#pragma once

#include <map>
#include <mutex>

#include "core/files.h"

namespace baker {

// The named pictures: "noto:<name>" from the emoji package, "own:<name>" from assets/own, and "drawing:<path>" from
// assets/drawings, so that one drawing can show another. Safe to share by threads.
class Library {
 public:
  explicit Library(Path assets);

  // Replaces each <image href="noto:..."/>, "own:..." or "drawing:..." of an SVG document with that picture's shapes.
  std::string Inline(const std::string& svg, int depth = 0) const;

  // Text that changes whenever Inline(svg) would, and is far quicker to get.
  std::string Fingerprint(const std::string& svg, int depth = 0) const;

 private:
  // Empty for an emoji.
  Path FileOf(const std::string& picture) const;
  std::string Document(const std::string& picture) const;
  void LoadEmoji() const;

  Path _assets;
  std::string _packageVersions;
  mutable std::once_flag _emojiLoaded;
  mutable std::map<std::string, std::string> _emoji;
};

}  // namespace baker

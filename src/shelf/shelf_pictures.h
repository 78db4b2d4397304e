#pragma once

#include <filesystem>

#include "engine/render/outside_picture.h"
#include "engine/render/sprite.h"

namespace EngineUtils::Shelf {

// About the width, in canvas units, at which each kind of picture is drawn.
inline constexpr int kBadgeWidth = 100;
inline constexpr int kIconWidth = 200;
inline constexpr int kBannerWidth = 900;

// A cached picture on its way from the worker that decodes it. A picture far wider than it is shown is reduced.
class PictureLoad {
 public:
  PictureLoad(const engine::Tracked& owner, const std::filesystem::path& file, int shownWidth);

  engine::Wait operator co_await() const { return _decoding.operator co_await(); }
  // Once it has arrived: the whole of the picture, or the empty sprite when it is missing, refused or damaged.
  engine::Sprite Sprite() const;

 private:
  engine::OutsidePicture _decoding;
  std::string _name;
};

// By its header alone.
bool HoldsPicture(const std::filesystem::path& file);

}  // namespace EngineUtils::Shelf

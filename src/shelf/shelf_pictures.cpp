/*
 * Starts decoding a cached picture when a PictureLoad is made, and later hands it out as a sprite
 * named after the file without its extension.
 */
#include "shelf/shelf_pictures.h"

#include "engine/core/log.h"
#include "engine/store/files.h"

namespace EngineUtils::Shelf {

using namespace engine;

PictureLoad::PictureLoad(const Tracked& owner, const std::filesystem::path& file, int shownWidth)
    : _decoding(OutsidePicture::FromFile(owner, file, shownWidth)), _name(file.stem()) {}

// Call it after awaiting the load; until the texture exists this logs a failure and returns the
// empty sprite.
Sprite PictureLoad::Sprite() const {
  if (!_decoding.Texture()) {
    log::Info("The picture {} is not shown: {}", _name, _decoding.Failure());
    return {};
  }
  engine::Sprite picture = Sprite::Whole(_decoding.Texture());
  picture.name = _name;
  return picture;
}

bool HoldsPicture(const std::filesystem::path& file) {
  const auto bytes = files::Read(file);
  return bytes && Bitmap::Measure(*bytes);
}

}  // namespace EngineUtils::Shelf

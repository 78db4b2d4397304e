#include "shelf/shelf_pictures.h"

#include "engine/store/files.h"
#include "toolkit/actions_utils.h"

namespace EngineUtils::Shelf {

using namespace engine;

namespace {

Color32 AverageOfSquare(const Bitmap& bitmap, int left, int top, int side) {
  int r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const Color32& pixel = bitmap.At(x, y);
      r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
    }
  }
  const int count = side * side;
  return {uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), uint8_t(a / count)};
}

Bitmap Reduced(const Bitmap& bitmap, int factor) {
  Bitmap reduced(bitmap.width / factor, bitmap.height / factor);
  for (int y = 0; y < reduced.height; ++y) {
    for (int x = 0; x < reduced.width; ++x) reduced.At(x, y) = AverageOfSquare(bitmap, x * factor, y * factor, factor);
  }
  return reduced;
}

}  // namespace

Sprite LoadPicture(const std::filesystem::path& file, int shownWidth) {
  const std::shared_ptr<Texture> texture = ActionsUtils::LoadPNG(file);
  if (!texture) return {};
  const int factor = std::min(texture->Width() / shownWidth, texture->Height());
  Sprite picture = Sprite::Whole(factor > 1 ? Texture::Create(Reduced(texture->Pixels(), factor)) : texture);
  picture.name = file.stem();
  return picture;
}

bool HoldsPicture(const std::filesystem::path& file) {
  const auto bytes = files::Read(file);
  return bytes && Bitmap::Measure(*bytes);
}

}  // namespace EngineUtils::Shelf

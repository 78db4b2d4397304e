/*
 * Encodes a real one-pixel PNG and overwrites its width and height in place, leaving the header's
 * checksum as it was for the old size.
 */
#include "support/picture_header.h"

#include "engine/render/bitmap.h"

namespace {

constexpr size_t kWidthAt = 16;
constexpr size_t kHeightAt = 20;

void WriteBigEndian(std::string& file, size_t at, int value) {
  // Most significant byte first, as PNG stores its numbers: 258 becomes the bytes 0, 0, 1, 2.
  for (int byte = 0; byte < 4; ++byte) file[at + size_t(byte)] = char(uint32_t(value) >> (24 - 8 * byte));
}

}  // namespace

std::string PictureHeaderOnly(int width, int height) {
  std::string file = engine::Bitmap(1, 1).EncodePng();
  WriteBigEndian(file, kWidthAt, width);
  WriteBigEndian(file, kHeightAt, height);
  return file;
}

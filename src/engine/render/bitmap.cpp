/*
 * Decodes PNG and JPEG files into premultiplied pixels and encodes them as PNG. Decode measures
 * the header first, so the size limit holds before memory is set aside. The signature then picks
 * the decoder, which must find the measured size, and the colors are premultiplied last. EncodePng
 * undoes that step, since PNG stores straight alpha.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// The bytes 0x01 0x00 give 256. With 64 bits, a four-byte size cannot turn negative and so reaches
// the limit check as it is. The cast keeps a signed char from spreading its sign bits.
int64_t BigEndian(std::string_view bytes) {
  int64_t value = 0;
  for (const char byte : bytes) value = value << 8 | uint8_t(byte);
  return value;
}

std::optional<Bitmap::Size> Checked(int64_t width, int64_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kLargestSide) return std::nullopt;
  return Bitmap::Size{int(width), int(height)};
}

// Starts behind the two signature bytes. A length counts its own two bytes but not the two before
// it, so a segment at 2 with length 16 leads to 20. The step is at least 2, so even a length of
// zero cannot stall the loop.
std::optional<Bitmap::Size> MeasureJpeg(std::string_view file) {
  // Each segment is 0xff, a marker and its own length; the start-of-frame segment holds the size.
  for (size_t at = 2; at + 9 <= file.size() && file[at] == '\xff';
       at += 2 + size_t(BigEndian(file.substr(at + 2, 2)))) {
    const auto marker = uint8_t(file[at + 1]);
    // The height comes first in the file, at offset 5, and the width follows at 7.
    if (marker >= 0xc0 && marker <= 0xc2)
      return Checked(BigEndian(file.substr(at + 7, 2)), BigEndian(file.substr(at + 5, 2)));
  }
  return std::nullopt;
}

// libpng's own reader, because it decodes straight into our memory and keeps its complaints off the console.
bool DecodePng(std::string_view file, Bitmap& into) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
  image.format = PNG_FORMAT_RGBA;
  // The pixels were allocated for the measured size, so an image of any other size would not fit
  // them.
  const bool asMeasured = int(image.width) == into.width && int(image.height) == into.height;
  const bool read = asMeasured && png_image_finish_read(&image, nullptr, into.pixels.data(), 0, nullptr);
  // Needed when the sizes differ, as png_image_finish_read has then not run to release the reader.
  png_image_free(&image);
  return read;
}

bool DecodeJpeg(std::string_view file, Bitmap& into) {
  // SDL_image counts its initialisations without a lock.
  static std::mutex oneAtATime;
  const std::scoped_lock lock(oneAtATime);
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(file.data(), int(file.size())),
                                                                  SDL_RWclose);
  // Not the general loader: whatever type it is told, it sniffs the bytes and may hand them to any of its decoders.
  const Surface read(IMG_LoadJPG_RW(source.get()), SDL_FreeSurface);
  if (!read || read->w != into.width || read->h != into.height) return false;
  const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  // Copies with both row lengths, because a surface may pad its rows while the bitmap's are packed
  // at four bytes a pixel.
  return rgba && SDL_ConvertPixels(into.width, into.height, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                                   SDL_PIXELFORMAT_RGBA32, into.pixels.data(), into.width * 4) == 0;
}

// Undoes premultiplication with rounding: a channel of 64 at alpha 128 becomes (16320 + 64) / 128
// = 128. Alpha 0 would divide by zero, and the cap catches a channel greater than its alpha.
Color32 Straight(Color32 pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  const auto divide = [&](uint8_t channel) { return uint8_t(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a)); };
  return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(size_t(width) * size_t(height), fill) {}

std::optional<Bitmap::Size> Bitmap::Measure(std::string_view file) {
  if (file.starts_with(kJpegSignature)) return MeasureJpeg(file);
  if (!file.starts_with(kPngSignature) || file.size() < kPngHeaderBytes) return std::nullopt;
  // Width and height are four bytes each at 16 and 20, so they end exactly at kPngHeaderBytes.
  return Checked(BigEndian(file.substr(16, 4)), BigEndian(file.substr(20, 4)));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  const auto size = Measure(file);
  if (!size) return std::nullopt;
  Bitmap bitmap(size->width, size->height);
  if (!(file.starts_with(kPngSignature) ? DecodePng : DecodeJpeg)(file, bitmap)) return std::nullopt;
  for (Color32& pixel : bitmap.pixels) {
    // Opaque pixels are already right, and fully transparent ones lose whatever color the file
    // gave them.
    if (pixel.a < 255) pixel = pixel.a == 0 ? Color32{} : pixel.Premultiplied();
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::vector<Color32> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), Straight);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer. Writing sets `size` to the bytes used, and a failed write
  // yields an empty string.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string file(size, '\0');
  const bool written = png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr);
  file.resize(written ? size : 0);
  return file;
}

}  // namespace engine

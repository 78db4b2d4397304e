/*
 * Lends the memory of an image to Cairo for drawing, and encodes images as PNG into a string. Both
 * kinds of image go through Encode(), which sets up the header and leaves the rest to a callback;
 * that callback must write the info before its rows.
 */
#include "picture/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace baker {
namespace {

constexpr int kCompressionLevel = 5;  // Higher levels take twice as long to save a few per cent.

// The surface borrows the cells without copying them, so the image must outlive it and its cells
// must not be reallocated meanwhile. The caller destroys the surface.
cairo_surface_t* SurfaceOver(const Image& image) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(image.cells.data()));
  return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                             image.width * sizeof(Pixel));
}

// PNG stores colours that are not multiplied by the alpha. Adding half the alpha rounds to the
// nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero, and a
// channel above its alpha is held at 255.
Pixel Unpremultiplied(Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  const auto channel = [&](int value) { return uint8_t(std::min(255, (value * 255 + pixel.a / 2) / pixel.a)); };
  return {channel(pixel.b), channel(pixel.g), channel(pixel.r), pixel.a};
}

void AppendBytes(png_structp png, png_bytep bytes, size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(bytes), count);
}

void WriteRows(png_structp png, const Image& image) {
  std::vector<Pixel> row(image.width);
  for (int y = 0; y < image.height; ++y) {
    std::transform(&image(0, y), &image(0, y) + image.width, row.begin(), Unpremultiplied);
    png_write_row(png, reinterpret_cast<png_bytep>(row.data()));
  }
}

// A PNG palette holds no alpha, so that goes into a tRNS chunk, entry for entry. Both must be set
// before the info is written.
void SetPalette(png_structp png, png_infop info, const std::vector<Pixel>& palette) {
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  for (const Pixel entry : palette) {
    const Pixel pixel = Unpremultiplied(entry);
    colours.push_back({pixel.r, pixel.g, pixel.b});
    alphas.push_back(pixel.a);
  }
  png_set_PLTE(png, info, colours.data(), colours.size());
  png_set_tRNS(png, info, alphas.data(), alphas.size(), nullptr);
}

std::string Encode(int width, int height, int colourType, auto writeContent) {
  if (width == 0 || height == 0) throw std::runtime_error("the picture is empty");
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, AppendBytes, nullptr);
  png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kCompressionLevel);
  writeContent(png, info);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace

Canvas::Canvas(Image& image) : _context(nullptr, cairo_destroy) {
  cairo_surface_t* surface = SurfaceOver(image);
  _context.reset(cairo_create(surface));
  // The context holds its own reference, so the surface lives on until the context is destroyed.
  cairo_surface_destroy(surface);
}

void Draw(cairo_t* canvas, const Image& image, double x, double y, double scale) {
  cairo_surface_t* surface = SurfaceOver(image);
  cairo_save(canvas);
  // Moving before scaling keeps x and y in the canvas's units: at x = 10 and scale 2 the corner
  // lands at 10, not 20.
  cairo_translate(canvas, x, y);
  cairo_scale(canvas, scale, scale);
  cairo_set_source_surface(canvas, surface, 0, 0);
  cairo_paint(canvas);
  cairo_restore(canvas);
  cairo_surface_destroy(surface);
}

std::string EncodePng(const Image& image) {
  return Encode(image.width, image.height, PNG_COLOR_TYPE_RGBA, [&](png_structp png, png_infop info) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);  // Quick to decode.
    png_write_info(png, info);
    // The cells lie in memory as b, g, r, a, whereas PNG wants red first.
    png_set_bgr(png);
    WriteRows(png, image);
  });
}

std::string EncodePng(const IndexedImage& image) {
  return Encode(image.indices.width, image.indices.height, PNG_COLOR_TYPE_PALETTE,
                [&](png_structp png, png_infop info) {
                  SetPalette(png, info, image.palette);
                  png_write_info(png, info);
                  for (int y = 0; y < image.indices.height; ++y) png_write_row(png, &image.indices(0, y));
                });
}

}  // namespace baker

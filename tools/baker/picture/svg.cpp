/*
 * Parses an SVG document with librsvg and draws it through cairo. The constructor keeps the parsed
 * handle, Render makes an image of the document's own size, and both public ways of drawing end in
 * the Draw that takes a viewport. Failures reach the caller as std::runtime_error.
 */
#include "picture/svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace baker {
namespace {

constexpr double kLargestSide = 8192;

void ThrowIfSet(GError* error, const std::string& what) {
  if (!error) return;
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string message = what + ": " + error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

Svg::Svg(const std::string& text) : _handle(nullptr, g_object_unref) {
  GError* error = nullptr;
  _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  ThrowIfSet(error, "the SVG does not parse");
}

Image Svg::Render() const {
  // They start at zero, so a document without a size in pixels fails the check below.
  double width = 0, height = 0;
  rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &width, &height);
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    throw std::runtime_error("the SVG needs a width and a height between 1 and 8192 pixels");
  }
  Image image(std::lround(width), std::lround(height));
  Draw(Canvas(image), image.width, image.height);
  return image;
}

void Svg::Draw(cairo_t* canvas, double size) const { Draw(canvas, size, size); }

void Svg::Draw(cairo_t* canvas, double width, double height) const {
  GError* error = nullptr;
  const RsvgRectangle viewport{0, 0, width, height};
  rsvg_handle_render_document(_handle.get(), canvas, &viewport, &error);
  ThrowIfSet(error, "the SVG cannot be drawn");
}

}  // namespace baker

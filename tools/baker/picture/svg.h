#pragma once

#include <memory>
#include <string>

#include "picture/image.h"

struct _RsvgHandle;

namespace baker {

// A parsed SVG document.
class Svg {
 public:
  explicit Svg(const std::string& text);

  // At the size that the document's width and height give.
  Image Render() const;

  // Fitted into a square at the canvas's origin.
  void Draw(cairo_t* canvas, double size) const;

 private:
  void Draw(cairo_t* canvas, double width, double height) const;

  std::unique_ptr<_RsvgHandle, void (*)(void*)> _handle;
};

}  // namespace baker

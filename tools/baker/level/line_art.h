#pragma once

#include "level/paint.h"

namespace baker {

// A picture as a page of a colouring book: its colour edges as lines, and its eyes filled in.
class LineArt {
 public:
  static constexpr int kZoom = 2;

  // `picture` is rendered at kZoom times the size of the paper.
  explicit LineArt(const Image& picture);

  // Widths are in pixels of the paper. Details are the edges between similar colours.
  void DrawDetails(Image& paper, float width) const;
  void DrawOutlines(Image& paper, float width) const;

 private:
  Field _distanceToOutline;
  Field _distanceToDetail;
};

}  // namespace baker

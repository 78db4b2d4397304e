#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

// The pictures that belong to one gallery page alone: its level icons and the pieces of its scenery. The pictures of
// all packs together would take more memory than a small phone spares a child's game, so the gallery keeps only
// those of the pages near the centre and lets the others go.
class PagePictures : public engine::Component {
 public:
  // Takes over the picture of `image`, a resource, and lets it go at once: until the page is kept, the image draws
  // nothing. An image whose picture is missing is left as it is.
  void Adopt(engine::Image& image);
  // Loads the pictures again, or lets them go. Asking for what already holds costs nothing.
  void Keep(bool keep);
  bool IsKept() const { return _isKept; }

 private:
  struct Picture {
    engine::Ref<engine::Image> image;
    // All but its texture, which is loaded again from `path`.
    engine::Sprite sprite;
    std::string path;
  };

  static void Show(Picture& picture, bool shown);

  std::vector<Picture> _pictures;
  bool _isKept = false;
};

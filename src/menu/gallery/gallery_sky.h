#pragma once

#include <vector>

#include "engine/render/image.h"

// The sky behind the scenery of all pages. It blends from one page's sky into the next as the pages move, and never
// draws more than those two.
class GallerySky : public engine::Component {
 public:
  struct PageSky {
    engine::Ref<engine::Object> page;
    engine::Sprite sky;
  };

  // Inactive pages do not count.
  std::vector<PageSky> skies;
  engine::Ref<engine::Image> back;
  engine::Ref<engine::Image> front;

 protected:
  void LateUpdate() override;

 private:
  const PageSky* NearestExcept(const PageSky* excluded) const;
};

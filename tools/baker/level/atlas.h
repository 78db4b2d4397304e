#pragma once

#include <map>

#include "level/geometry.h"
#include "picture/image.h"

namespace baker {

// Several images packed into one, so that the game draws them in a single call.
struct Atlas {
  explicit Atlas(std::vector<const Image*> parts);

  Image image;
  std::map<const Image*, glm::ivec2> corners;  // Top left.
};

}  // namespace baker

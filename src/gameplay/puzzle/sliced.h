#pragma once

#include <memory>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/quad_renderer.h"

// A tool that cuts a texture into six images: three rows of two, from the top left.
class Sliced : public engine::Component {
 public:
  // One for each image; only the sizes of their textures matter.
  std::vector<engine::Sprite> sourceImages;
  std::vector<engine::Ref<engine::Image>> images;
  std::shared_ptr<engine::Texture> tex;
  std::shared_ptr<engine::Material> mat;
  int cols = 6;
  // Rows per column.
  float aspect = 1.5f;

  void Slice();
  // Lays the texture out in the world as a grid of tiles.
  void BuildPieces();

 protected:
  void Start() override;
};

#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

struct Vertex {
  Vec2 position{};
  Color32 color;
  Vec2 uv{};

  bool operator==(const Vertex&) const = default;
};

// One frame as triangles: in pixels from the top left, with premultiplied colours. Equal lists look the same.
struct DrawList {
  // One draw call.
  struct Batch {
    // Good until the scene next changes.
    Texture* texture;
    uint64_t textureVersion;
    Rect clip;
    size_t indexCount;

    bool operator==(const Batch&) const = default;
  };

  Vec2 size{};
  Color background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;

  bool operator==(const DrawList&) const = default;
};

// What a component draws with: in its object's own space, y up, with straight alpha. A null texture is plain white.
class Painter {
 public:
  explicit Painter(DrawList& list) : _list(list) {}

  void Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  // Four vertices to a quad, in order around it.
  void Quads(Texture* texture, std::span<const Vertex> vertices);
  // Fills `rect` with the `part` of the sprite, given in shares of its size. `placement` is applied to `rect`.
  void Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& part = {{0, 0}, {1, 1}},
            const Affine& placement = {});

  // The object's UI rectangle.
  const Rect& Area() const { return _area; }
  // How many screen pixels one unit covers at this moment.
  float PixelsPerUnit() const { return std::sqrt(std::abs(_toScreen.Determinant())); }

  // Sets up for the next component; `clip` is in screen points.
  void Begin(const Affine& localToScreen, const Rect& area, const Rect& clip, Color tint);

 private:
  void Mesh(Texture& texture, const Rect& rect, Color32 color, const Affine& placement);
  // Returns the index of the first vertex, or -1 when none of it would be seen.
  int AddVertices(std::span<const Vertex> vertices);
  void AddToBatch(Texture* texture, size_t indexCount);

  DrawList& _list;
  Affine _toScreen;
  Rect _area;
  Rect _clip;
  Color32 _tint;
};

}  // namespace engine

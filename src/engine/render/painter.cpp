/*
 * Collects triangles into a draw list, in screen pixels with y pointing down. Begin sets the
 * transform, clip and tint that later calls use, so it must come before them. Quads, sprites and
 * meshes all end in AddVertices, which transforms the points and may reject the lot, and in
 * AddToBatch, which counts the indices just written. Indices and counts must stay in step, because
 * a batch does not record where it starts.
 */
#include "engine/render/painter.h"

#include <limits>

namespace engine {
namespace {

Color32 Tinted(Color32 color, Color32 tint) { return tint == Color32{255, 255, 255, 255} ? color : color * tint; }

bool IsWholeTexture(const Sprite& sprite, const Rect& part) {
  return sprite.area == Rect{{}, sprite.texture->Size()} && part == Rect{{0, 0}, {1, 1}};
}

}  // namespace

// The incoming screen space has y pointing up. On a list 1080 high, the flip sends 0 to 1080 and
// 1080 to 0, for the points and the clip alike.
void Painter::Begin(const Affine& localToScreen, const Rect& area, const Rect& clip, Color tint) {
  const Affine flip{{1, 0}, {0, -1}, {0, _list.size.y}};
  _toScreen = flip * localToScreen;
  _area = area;
  _clip = flip.Bounds(clip);
  _tint = tint.ToBytes();
}

void Painter::Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  const int first = AddVertices(vertices);
  // The vertices were rejected, so no index may refer to them.
  if (first < 0) return;
  for (const int index : indices) _list.indices.push_back(first + index);
  AddToBatch(texture, indices.size());
}

void Painter::Quads(Texture* texture, std::span<const Vertex> vertices) {
  const int first = AddVertices(vertices);
  if (first < 0) return;
  const int quads = int(vertices.size() / 4);
  for (int quad = 0; quad < quads; ++quad) {
    // Corners go round the quad, and its two triangles share the diagonal from 0 to 2. The second
    // quad yields 4, 5, 6, 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) _list.indices.push_back(first + 4 * quad + corner);
  }
  AddToBatch(texture, size_t(quads) * 6);
}

void Painter::Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& part, const Affine& placement) {
  const Color32 bytes = color.ToBytes();
  // A mesh stands for the whole picture, so a cropped sprite or a partial fill falls back to a
  // textured quad.
  if (sprite && sprite.texture->Mesh() && IsWholeTexture(sprite, part)) {
    return Mesh(*sprite.texture, rect, bytes, placement);
  }
  const auto corner = [&](Vec2 share) {
    return Vertex{placement.Point(rect.At(share)), bytes, sprite.Uv(part.At(share))};
  };
  const Vertex corners[] = {corner(kBottomLeft), corner(kTopLeft), corner(kTopRight), corner(kBottomRight)};
  Quads(sprite.texture.get(), corners);
}

void Painter::Mesh(Texture& texture, const Rect& rect, Color32 color, const Affine& placement) {
  const PictureMesh& mesh = *texture.Mesh();
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.points.size());
  for (const auto& [uv, own] : mesh.points) {
    // Texture coordinates run down from the top while the rectangle's shares run up, hence 1 - y.
    vertices.push_back({placement.Point(rect.At({uv.x, 1 - uv.y})), Tinted(own, color), uv});
  }
  std::vector<int> indices;
  indices.reserve(3 * vertices.size());
  // Points come in pairs, like the rungs of a ladder, and two neighbouring pairs make two
  // triangles. Six points give 12 indices.
  for (int rung = 0; rung + 2 < int(vertices.size()); rung += 2) {
    for (const int corner : {0, 1, 3, 3, 2, 0}) indices.push_back(rung + corner);
  }
  Triangles(mesh.needsTexture ? &texture : nullptr, vertices, indices);
}

// Returns the index of the first vertex added, or -1 if the shape is wholly transparent or its
// bounding box misses the clip; the list is then cut back to its old length.
int Painter::AddVertices(std::span<const Vertex> vertices) {
  constexpr float kFar = std::numeric_limits<float>::max();
  const size_t first = _list.vertices.size();
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  bool hasInk = false;
  for (Vertex vertex : vertices) {
    vertex.position = _toScreen.Point(vertex.position);
    vertex.color = Tinted(vertex.color, _tint);
    // Follows the tint, which may itself lower the alpha.
    if (vertex.color.a < 255) vertex.color = vertex.color.Premultiplied();
    hasInk |= vertex.color.a > 0;
    bounds = bounds.Union({vertex.position, vertex.position});
    _list.vertices.push_back(vertex);
  }
  if (hasInk && bounds.Overlaps(_clip)) return int(first);
  _list.vertices.resize(first);
  return -1;
}

void Painter::AddToBatch(Texture* texture, size_t indexCount) {
  auto& batches = _list.batches;
  // Joins the last batch or none: adding to an earlier one would change what lies on top.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != _clip) {
    batches.push_back({texture, texture ? texture->Version() : 0, _clip, 0});
  }
  batches.back().indexCount += indexCount;
}

}  // namespace engine

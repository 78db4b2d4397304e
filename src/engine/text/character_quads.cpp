/*
 * Makes the flat quads of a laid-out text, colours them, and carries points of the flat layout
 * along when the quads are moved. MakeQuads comes first, as ColorQuads fills the colours of the
 * mesh that it creates. Both skip clusters without glyphs, so a character's `vertexIndex` finds
 * its corners and its colours alike. QuadWarp then compares the current vertices with the layout
 * to see which characters have moved.
 */
#include "engine/text/character_quads.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kCorners = 4;

// Interpolate, and the comparison in HasMoved, rely on this order: bottom-left, top-left,
// top-right, bottom-right.
std::array<Vec2, kCorners> Corners(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

// A colour from a tag keeps its own alpha, while that of `color` is replaced by 255. With a tag
// alpha of 128 and a style alpha of 128, the result is 128 * 128 / 255 = 64.
Color32 StyledColor(const CharacterStyle& style, Color32 color) {
  color.a = 255;
  color = style.color.value_or(color);
  color.a = static_cast<uint8_t>(color.a * style.alpha / 255);
  return color;
}

template <typename Value>
Value Interpolate(const Value* corners, Vec2 at) {
  return Lerp(Lerp(corners[0], corners[3], at.x), Lerp(corners[1], corners[2], at.x), at.y);
}

// The lower limit keeps an ink rectangle without width or height from dividing by zero.
Vec2 Fraction(const Rect& rect, Vec2 point) { return (point - rect.min) / glm::max(rect.Size(), 1e-3f); }

}  // namespace

TextInfo MakeQuads(const TextLayout& layout) {
  TextInfo info;
  QuadMesh& mesh = info.meshes.emplace_back();
  for (const Cluster& cluster : layout.clusters) {
    const bool visible = !cluster.glyphs.empty();
    // Taken before the corners are added, so it is the index of the first one. For a blank it
    // points at no quad of its own, so check `isVisible` before using it.
    info.characters.push_back({visible, 0, static_cast<int>(mesh.vertices.size()), cluster.baseline});
    if (!visible) continue;
    mesh.bounds = mesh.vertices.empty() ? cluster.ink : mesh.bounds.Union(cluster.ink);
    std::ranges::copy(Corners(cluster.ink), std::back_inserter(mesh.vertices));
  }
  return info;
}

void ColorQuads(TextInfo& info, const TextLayout& layout, Color32 color) {
  std::vector<Color32>& colors = info.meshes.front().colors;
  colors.clear();
  info.color = color;
  for (const Cluster& cluster : layout.clusters) {
    if (!cluster.glyphs.empty()) colors.insert(colors.end(), kCorners, StyledColor(cluster.style, color));
  }
}

// Within a joined word the result depends on the point alone, not on the letter it belongs to, so strokes that meet
// in the flat text still meet, and a mark stays over its letter.
Vec2 QuadWarp::Position(size_t character, Vec2 point) const {
  // Finds the two joined letters whose middles enclose the point, whichever letter it came from.
  // With middles at 10 and 20, a point at 14 gets a share of 0.4: six tenths of the left letter's
  // movement and four tenths of the right one's.
  size_t left = character;
  while (point.x < Middle(left) && left > 0 && JoinsNext(left - 1)) --left;
  while (JoinsNext(left) && point.x >= Middle(left + 1)) ++left;
  // Before the first middle of a joined word, or after its last, there is no second letter to
  // blend with.
  if (!JoinsNext(left) || point.x < Middle(left)) return WithinQuad(left, point);
  // The divisor is above zero, because here the point lies at or after the left middle and before
  // the right one.
  const float share = (point.x - Middle(left)) / (Middle(left + 1) - Middle(left));
  return Lerp(WithinQuad(left, point), WithinQuad(left + 1, point), share);
}

Color QuadWarp::ColorAt(size_t character, Vec2 point) const {
  if (!_info.characters[character].isVisible) {
    return Color::FromBytes(StyledColor(_layout.clusters[character].style, _info.color));
  }
  const Color32* colors = &_info.meshes.front().colors[_info.characters[character].vertexIndex];
  std::array<Color, kCorners> corners;
  std::transform(colors, colors + kCorners, corners.begin(), Color::FromBytes);
  return Interpolate(corners.data(), glm::clamp(Fraction(_layout.clusters[character].ink, point), 0.f, 1.f));
}

// The neighbours count too, because Position blends their movement into this letter.
bool QuadWarp::Bends(size_t character) const {
  if (!_layout.clusters[character].joins) return false;
  return HasMoved(character) || (JoinsNext(character) && HasMoved(character + 1)) ||
         (character > 0 && JoinsNext(character - 1) && HasMoved(character - 1));
}

Vec2 QuadWarp::WithinQuad(size_t character, Vec2 point) const {
  if (!HasMoved(character)) return point;
  const Vec2* corners = &_info.meshes.front().vertices[_info.characters[character].vertexIndex];
  return Interpolate(corners, Fraction(_layout.clusters[character].ink, point));
}

bool QuadWarp::JoinsNext(size_t character) const {
  if (character + 1 >= _layout.clusters.size()) return false;
  const Cluster& left = _layout.clusters[character];
  const Cluster& right = _layout.clusters[character + 1];
  return left.joins && right.joins && !left.glyphs.empty() && !right.glyphs.empty() && left.baseline == right.baseline;
}

// Exact comparison works because MakeQuads stored the results of this same calculation.
bool QuadWarp::HasMoved(size_t character) const {
  const CharacterInfo& info = _info.characters[character];
  if (!info.isVisible) return false;
  const auto flat = Corners(_layout.clusters[character].ink);
  return !std::equal(flat.begin(), flat.end(), _info.meshes.front().vertices.begin() + info.vertexIndex);
}

float QuadWarp::Middle(size_t character) const { return _layout.clusters[character].cell.Center().x; }

}  // namespace engine

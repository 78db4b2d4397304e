/*
 * Turns a level's JSON text into LevelData, checking each value against its limits on the way. A
 * bad value does not stop the reading: it clears one flag and is replaced by a usable one, so the
 * code after it needs no checks of its own. The flag is looked at once, at the end, and decides
 * whether the level is returned at all. Pixel lengths become world units as they are read.
 */
#include "content/level_data.h"

#include <limits>

#include "engine/render/bitmap.h"
#include "engine/store/json.h"

using namespace engine;

namespace {

constexpr size_t kMostBytes = 512 << 10;
constexpr size_t kMostDots = 64;
constexpr size_t kMostPieces = 24;
constexpr size_t kMostCorners = 2000;
constexpr float kLargestSide = Bitmap::kLargestSide;
// In pixels from the middle: half of the narrowest screen.
constexpr Vec2 kReach{720, 540};

// Reads on past whatever is wrong, and gives nothing at the end.
class LevelReader {
 public:
  std::optional<LevelData> Read(const Json& json) {
    LevelData level;
    // Has to come first, since every Point divides by it. Even a bad value is replaced by 1000, so
    // the divisor is never zero.
    level.pixelsPerUnit = _pixelsPerUnit = Number(json["pixelsPerUnit"], 10, 1000);
    level.pictures = Pictures(json["pictures"]);
    level.outline = Polygon(json["outline"]);
    level.dashColour = Colour(json["dashColour"]);
    level.dotRadius = Number(json["dotRadius"], 10, kReach.y) / _pixelsPerUnit;
    level.dots = List(json["dots"], &LevelReader::Point, 1, kMostDots);
    // Were the dots rejected, their count would be 0 and 0 - 1 would wrap to the largest size_t.
    // No list is that long, so the dashes come out empty, in a level that has already failed.
    level.dashes = List(json["dashes"], &LevelReader::Dash, level.dots.size() - 1, level.dots.size() - 1);
    level.restingScale = Number(json["restingScale"], 0.1f, 1);
    level.pieces = List(json["pieces"], &LevelReader::Piece, 1, kMostPieces);
    level.restingPlaces = List(json["restingPlaces"], &LevelReader::Point, level.pieces.size(), level.pieces.size());
    return _isSound ? std::optional(std::move(level)) : std::nullopt;
  }

 private:
  bool Require(bool condition) {
    // Once false it stays false, while the result speaks only for the present condition, so one
    // earlier fault does not make later good values be replaced.
    _isSound = _isSound && condition;
    return condition;
  }

  float Number(const Json& json, float least, float most) {
    // A value that is no number falls back to infinity, which is above any limit. NaN fails as
    // well, as both comparisons are then false.
    const float number = json.AsFloat(std::numeric_limits<float>::infinity());
    return Require(number >= least && number <= most) ? number : most;
  }

  template <class T>
  std::vector<T> List(const Json& json, T (LevelReader::*read)(const Json&), size_t fewest, size_t most) {
    std::vector<T> list;
    // The count is checked before any entry is read, so an overlong list costs no further work.
    if (!Require(json.Items().size() >= fewest && json.Items().size() <= most)) return list;
    for (const Json& item : json.Items()) list.push_back((this->*read)(item));
    return list;
  }

  Vec2 Pair(const Json& json, size_t first, Vec2 least, Vec2 most) {
    return {Number(json[first], least.x, most.x), Number(json[first + 1], least.y, most.y)};
  }

  // At 100 pixels per unit the limits of 720 and 540 pixels become 7.2 and 5.4 units either way.
  Vec2 Point(const Json& json) { return Pair(json, 0, -kReach, kReach) / _pixelsPerUnit; }

  LevelData::Polygon Polygon(const Json& json) { return List(json, &LevelReader::Point, 3, kMostCorners); }

  Rect Area(const Json& json) {
    // Four numbers: the position at 0 and 1, the size at 2 and 3. A size is at least 1, so no area
    // is empty.
    return Rect::Sized(Pair(json, 0, Vec2(0), Vec2(kLargestSide)), Pair(json, 2, Vec2(1), Vec2(kLargestSide)));
  }

  Color Colour(const Json& json) {
    const auto colour = Color::Parse(json.AsString());
    return Require(colour.has_value()) ? *colour : kWhite;
  }

  std::string Path(const Json& json) {
    Require(!json.AsString().empty());
    return json.AsString();
  }

  LevelData::Pictures Pictures(const Json& json) {
    return {Path(json["contour"]), Path(json["card"]),   Path(json["colour"]),
            Path(json["dark"]),    Path(json["shadow"]), Path(json["atlas"])};
  }

  LevelData::Dash Dash(const Json& json) { return {Area(json["rect"]), Point(json["position"])}; }

  LevelData::Piece Piece(const Json& json) {
    return {Area(json["rect"]), Area(json["shadowRect"]), Point(json["slot"]), Polygon(json["collider"]),
            Polygon(json["slotCollider"])};
  }

  bool _isSound = true;
  float _pixelsPerUnit = 1;
};

}  // namespace

std::optional<LevelData> ReadLevelData(std::string_view json) {
  const auto document = Json::Parse(json, kMostBytes);
  return document ? LevelReader().Read(*document) : std::nullopt;
}

/*
 * Turns an entry of the picture list into a finished level. MakeLevel plans the puzzle on the
 * sticker at its largest, then paints and cuts the sticker at each plan's scale until the pieces
 * find resting places beside it. Dots and the star follow once the size is settled, and CheckLevel
 * has the last word. OutlineOf takes a short cut to the outline and figure alone, without a
 * puzzle.
 */
#include "level/level.h"

#include <map>
#include <regex>

#include "level/dots.h"
#include "level/figures.h"
#include "level/layout.h"
#include "level/line_art.h"

namespace baker {
namespace {

constexpr double kLargestSticker = 720;
constexpr int kDotsInFirstLevel = 8;
constexpr int kDotsInLastLevel = 16;
constexpr int kLevelsInPack = 12;
// The coarse grid on which cuts are planned can misjudge a piece of a thin figure; the next best plan may fit.
constexpr size_t kPlansTried = 6;

constexpr Rgb kPaper = 0xfbfaff;
constexpr float kContourOpacity = 0.5f;
constexpr int kIconSize = 190;
constexpr double kIconPictureSize = 176;
constexpr uint8_t kHalfCovered = 127;
constexpr double kStarSize = 62;

// Each pack's tap colour, deepened where it would be lost on a dash's white rim.
const std::map<std::string, Rgb> kDashColours = {
    {"animals", 0xea3265},    {"christmas", 0xf65740},  {"dinosaurs", 0x1f9ee0},
    {"sweets", 0x08bdb8},     {"underwater", 0xf552b0}, {"fairy_tales", 0xf85aae},
    {"profession", 0x3985d1}, {"halloween", 0xf5801f},  {"space", 0xf7ae0c}};

int DotCount(int levelNumber) {
  const double progress = std::min(1.0, (levelNumber - 1.0) / (kLevelsInPack - 1));
  // Level 1 gets 8 dots, level 6 gets 8 + 8 * 5/11 = 11.6, so 12, and level 12 gets 16. Later
  // levels stay at 16. PlaceDots may still settle for fewer.
  return std::lround(std::lerp(kDotsInFirstLevel, kDotsInLastLevel, progress));
}

Image Icon(const Image& picture) {
  const Image tight = Cropped(picture, Bounds(ShapeOf(picture)));
  const double scale = kIconPictureSize / std::max(tight.width, tight.height);
  // A crop of 352 by 176 is halved to 176 by 88 and lands at (7, 51), in the middle of the icon.
  const Point corner = (Point(kIconSize) - SizeOf(tight) * scale) / 2.0;
  Image icon(kIconSize, kIconSize);
  Draw(Canvas(icon), tight, corner.x, corner.y, scale);
  return icon;
}

Image OnWhite(const Image& picture, const Field& shape) {
  Image image = Filled(Field(shape.width, shape.height, 1), kWhite);
  Draw(Canvas(image), picture);
  return Masked(image, shape);
}

void AddStar(Image& icon, const Library& library) {
  const Svg star(library.Inline(PictureDocument("noto:star")));
  const Sticker sticker = Sticker::Around(star, 4 * kStarSize);
  const Image image = OnWhite(sticker.Render(star, 1), sticker.Shape());
  // The star is made at four times its size and drawn at a quarter, which smooths it. It touches
  // the icon's top and right edges.
  Draw(Canvas(icon), image, kIconSize - image.width / 4.0, 0, 0.25);
}

Image LineIcon(const Image& picture, const LineArt& lines) {
  constexpr float kOutlineWidth = 8.5;
  const Mask paper = Grown(ShapeOf(picture, 127), kOutlineWidth / 2);
  Image image = Filled(Map(paper, [](uint8_t set) { return float(set); }), kWhite);
  lines.DrawDetails(image, 5);
  lines.DrawOutlines(image, kOutlineWidth);
  // Icon crops to the finished drawing, so the paper grown around the picture counts towards its
  // size.
  return Icon(image);
}

void PaintPictures(Level& level, const Svg& svg, const Sticker& sticker) {
  const Field shape = sticker.Shape();
  const Image picture = sticker.Render(svg, 1);
  const LineArt lines(sticker.Render(svg, LineArt::kZoom));
  level.contour = Filled(Map(shape, [](float alpha) { return alpha * kContourOpacity; }), kWhite);
  level.card = Filled(shape, kPaper);
  lines.DrawDetails(level.card, 3);
  lines.DrawOutlines(level.card, 5);
  level.colour = OnWhite(picture, shape);
  level.figure = ShapeOf(picture, kHalfCovered);
  level.shadow = ShadowOf(shape, 9, 14);
  level.lineIcon = LineIcon(picture, lines);
  level.colourIcon = Icon(picture);
}

void AddDots(Level& level, const LevelEntry& entry) {
  const auto colour = kDashColours.find(entry.pack);
  if (colour == kDashColours.end()) throw std::runtime_error("the pack has no dash colour");
  const std::vector<int> dots = PlaceDots(level.outline, DotCount(entry.number));
  // Rounding moves a dot by at most 0.71 pixels, so two dots come at most 1.42 closer, within the
  // 2 pixels that kClosestDots allows for it. The dashes follow the unrounded outline.
  for (const int dot : dots) level.dots.push_back(glm::round(level.outline[dot]));
  level.dashColour = colour->second;
  level.dashes = DrawDashes(level.outline, dots, level.dashColour);
}

void AddPuzzle(Level& level, const PuzzlePlan& plan) {
  level.puzzle = CutPuzzle(level.colour, plan);
  Point largest(0);
  // Width and height grow separately: pieces of 300 by 200 and 180 by 260 ask for room of 300 by
  // 260, which holds either. If that room is not there, the resting places stay empty and
  // MakeLevel tries its next plan.
  for (const Piece& piece : level.puzzle.pieces) largest = glm::max(largest, SizeOf(piece.sprite.image));
  level.restingPlaces = FindRestingPlaces(level.outline, largest);
}

Svg PictureOf(const LevelEntry& entry, const Library& library) {
  return Svg(library.Inline(PictureDocument(entry.picture)));
}

}  // namespace

std::vector<LevelEntry> ParseLevelList(const std::string& text) {
  // "animals-level-3", a tab and "noto:cat" give that scene, the pack "animals", the number 3 and
  // the picture "noto:cat". Numbers run from 1 to 99 without a leading zero. The trailing \s* lets
  // a carriage return through.
  static const std::regex kLine(R"((([a-z_]+)-level-([1-9]\d?))\t([\w:/-]+)\s*)");
  std::vector<LevelEntry> entries;
  for (const std::string& line : Split(text, '\n')) {
    if (line.empty() || line.starts_with("scene\t")) continue;
    std::smatch fields;
    if (!std::regex_match(line, fields, kLine)) throw std::runtime_error("bad line in the picture list: " + line);
    entries.push_back({fields[1], fields[2], std::stoi(fields[3]), fields[4]});
  }
  return entries;
}

std::string PictureDocument(const std::string& picture) {
  // The name goes into the attribute unescaped. ParseLevelList admits just word characters,
  // colons, slashes and hyphens, so none of its names can end the attribute early.
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><image width="128" height="128" href=")" +
         picture + R"("/></svg>)";
}

Level MakeLevel(const LevelEntry& entry, const Library& library) {
  const Svg svg = PictureOf(entry, library);
  const Sticker largest = Sticker::Around(svg, kLargestSticker);
  const std::vector<PuzzlePlan> plans = PlanPuzzles(largest);
  Level level;
  // Stops at the first plan with resting places. If none of those tried has them, the last attempt
  // goes on to CheckLevel without any.
  for (size_t tried = 0; tried < std::min(plans.size(), kPlansTried) && level.restingPlaces.empty(); ++tried) {
    const Sticker sticker = largest.Scaled(plans[tried].scale);
    // Replaces the whole level, so nothing of a failed attempt stays behind. AddPuzzle cuts the
    // colour picture, so painting must come first.
    level = {sticker.outline};
    PaintPictures(level, svg, sticker);
    AddPuzzle(level, plans[tried]);
  }
  // Added after the loop, since every attempt paints the icon afresh.
  AddStar(level.colourIcon, library);
  AddDots(level, entry);
  CheckLevel(level);
  return level;
}

Outlined OutlineOf(const LevelEntry& entry, const Library& library) {
  const Svg svg = PictureOf(entry, library);
  const Sticker sticker = Sticker::Around(svg, kLargestSticker);
  return {sticker.outline, ShapeOf(sticker.Render(svg, 1), kHalfCovered)};
}

}  // namespace baker

/*
 * Draws one PNG for each pack, with its levels in a grid of two columns and five panels side by
 * side for each level. ContactSheetJobs groups the entries and sets the inputs; when a job runs,
 * DrawSheet makes the levels and DrawLevel places the panels. Each panel function draws around the
 * origin in level units, as DrawLevel has moved and scaled the canvas beforehand.
 */
#include "sheets/contact_sheet.h"

#include <numbers>

#include "level/layout.h"

namespace baker {
namespace {

constexpr double kScale = 0.25;
constexpr int kColumns = 2;
constexpr double kPanelWidth = 800;
constexpr double kIconsWidth = 400;
// In level units. The width is the sum of the five panel widths in DrawLevel, so the two must
// change together.
const Point kLevelSize(3 * kPanelWidth + kScreen.Size().x + kIconsWidth, kScreen.Size().y + 20);

void DrawAround(cairo_t* canvas, const Image& image, Point middle = {0, 0}, double scale = 1) {
  // An image of 100 by 60 at scale 2 around (0, 0) has its corner at (-100, -60).
  const Point corner = middle - SizeOf(image) * scale / 2.0;
  Draw(canvas, image, corner.x, corner.y, scale);
}

void DrawDisc(cairo_t* canvas, Point middle, double radius, Rgb colour, double opacity = 1) {
  SetColour(canvas, colour, opacity);
  cairo_arc(canvas, middle.x, middle.y, radius, 0, 2 * std::numbers::pi);
  cairo_fill(canvas);
}

void DrawOutline(cairo_t* canvas, const Level& level) {
  DrawAround(canvas, level.contour);
  // Faint white discs lie under the dashes, and the solid dots are drawn last to stay on top.
  for (const Point dot : level.dots) DrawDisc(canvas, dot, kDotRadius, kWhite, 0.25);
  for (const Sprite& dash : level.dashes) DrawAround(canvas, dash.image, dash.position);
  for (const Point dot : level.dots) DrawDisc(canvas, dot, 20, level.dashColour);
}

void DrawCard(cairo_t* canvas, const Level& level) { DrawAround(canvas, level.card); }

void DrawColour(cairo_t* canvas, const Level& level) {
  DrawAround(canvas, level.shadow);
  DrawAround(canvas, level.colour);
}

void DrawPuzzle(cairo_t* canvas, const Level& level) {
  SetColour(canvas, kWhite, 0.3);
  cairo_rectangle(canvas, kScreen.min.x, kScreen.min.y, kScreen.Size().x, kScreen.Size().y);
  cairo_fill(canvas);
  DrawDisc(canvas, kBackButtonMiddle, kBackButtonRadius, 0xff8a3c);
  DrawAround(canvas, level.puzzle.dark);
  for (int i = 0; i < kPieceCount; ++i) {
    // A piece's shadow comes right before the piece, so it can also fall on pieces drawn earlier.
    DrawAround(canvas, level.puzzle.pieces[i].shadow, level.restingPlaces[i], kRestingScale);
    DrawAround(canvas, level.puzzle.pieces[i].sprite.image, level.restingPlaces[i], kRestingScale);
  }
}

void DrawIcons(cairo_t* canvas, const Level& level) {
  DrawAround(canvas, level.lineIcon, {0, -kIconsWidth / 2}, 2);
  DrawAround(canvas, level.colourIcon, {0, kIconsWidth / 2}, 2);
}

void DrawLevel(cairo_t* canvas, const Level& level, Point corner) {
  const std::pair<double, void (*)(cairo_t*, const Level&)> panels[] = {{kPanelWidth, DrawOutline},
                                                                        {kPanelWidth, DrawCard},
                                                                        {kPanelWidth, DrawColour},
                                                                        {kScreen.Size().x, DrawPuzzle},
                                                                        {kIconsWidth, DrawIcons}};
  for (const auto& [width, draw] : panels) {
    // Each panel starts from a fresh matrix, or the shifts would add up. As the scale is set
    // first, the shift is in level units: with the corner at (0, 0), the first panel's middle is
    // 400 units across, which is pixel 100.
    cairo_identity_matrix(canvas);
    cairo_scale(canvas, kScale, kScale);
    cairo_translate(canvas, corner.x + width / 2, corner.y + kLevelSize.y / 2);
    draw(canvas, level);
    corner.x += width;
  }
}

Image DrawSheet(const std::vector<LevelEntry>& entries, const Library& library) {
  // Rounds the rows up: 5 entries need (5 + 1) / 2 = 3.
  const Point size = kLevelSize * Point(kColumns, (entries.size() + kColumns - 1) / kColumns) * kScale;
  Image sheet(size.x, size.y);
  const Canvas canvas(sheet);
  SetColour(canvas, 0x8cc8f0);
  cairo_paint(canvas);
  for (size_t i = 0; i < entries.size(); ++i) {
    DrawLevel(canvas, MakeLevel(entries[i], library), kLevelSize * Point(i % kColumns, i / kColumns));
  }
  return sheet;
}

}  // namespace

Jobs ContactSheetJobs(const std::vector<LevelEntry>& entries, const Library& library) {
  std::map<std::string, std::vector<LevelEntry>> packs;
  for (const LevelEntry& entry : entries) packs[entry.pack].push_back(entry);
  Jobs jobs;
  for (const auto& pack : packs) {
    Job job{pack.first + ".png", {Recipe("sheets"), Recipe("level"), Recipe("picture")}};
    for (const LevelEntry& entry : pack.second) {
      job.inputs.push_back(entry.scene);  // The level's number decides how many dots it has.
      job.inputs.push_back(library.Fingerprint(PictureDocument(entry.picture)));
    }
    // The pack is copied into the job, while the library is referred to and must outlive it.
    job.make = [pack, &library] { return Files{{pack.first + ".png", EncodePng(DrawSheet(pack.second, library))}}; };
    jobs.push_back(job);
  }
  return jobs;
}

}  // namespace baker

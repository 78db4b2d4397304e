#include "support/scenery_edges.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/drawable.h"
#include "support/shots.h"

using namespace engine;

// The check draws the lowest rows of the frame twice: once with the backdrop's sky and ground, and once with its sky
// alone. Wherever the ground reaches, it changes the pixels; where the two agree at the window's edge, sky shows where
// the ground should be. The pixels say it whatever shape the drawing's edge has and whatever of it is transparent,
// which its rectangle would not. The backdrop's other pieces are left out of both drawings: the gallery's corner pieces
// stand in the corners whether or not ground is under them. What lies in front, such as the end-of-level popup, stays
// in both.

namespace {

// The roots of a scene's backdrop, and of the gallery's, whose pages share one sky.
constexpr std::string_view kBackdrops[] = {"backdrop", "Backgrounds"};
constexpr std::string_view kSkies[] = {"sky", "next-sky"};
constexpr std::string_view kGrounds[] = {"meadow", "hills", "ground", "down"};
// The share of the window's height, from its lower edge, that the ground must fill at both edges.
constexpr float kLowestRows = 0.03f;
// Summed over red, green and blue. The two drawings differ in nothing but the ground, so the least change is ground:
// a pack may paint its ground in nearly the colour of the sky above it, as the snow and the cream hills do.
constexpr int kLeastDifference = 3;

enum class Layer { Sky, Ground, Other };

Layer LayerOf(const Object& object) {
  if (std::ranges::count(kSkies, object.name)) return Layer::Sky;
  if (std::ranges::count(kGrounds, object.name)) return Layer::Ground;
  return Layer::Other;
}

std::vector<Drawable*> BackdropPieces() {
  std::vector<Drawable*> pieces;
  Scenes::Top().Visit(false, [&](Object& object) {
    if (!std::ranges::count(kBackdrops, object.name)) return;
    for (Drawable* drawable : object.FindAllInChildren<Drawable>()) pieces.push_back(drawable);
  });
  return pieces;
}

// Draws the strip with only the layers that `shows` lets through, and puts every tint back.
Bitmap StripWith(const std::vector<Drawable*>& pieces, const Rect& strip, const std::function<bool(Layer)>& shows) {
  std::vector<Color> tints;
  for (Drawable* piece : pieces) {
    tints.push_back(piece->tint);
    if (!shows(LayerOf(piece->GetObject()))) piece->tint = kClear;
  }
  Bitmap shot = ShotOf(strip);
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->tint = tints[i];
  return shot;
}

bool IsSame(Color32 one, Color32 other) {
  return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < kLeastDifference;
}

int RowsOfSky(const Bitmap& withGround, const Bitmap& skyAlone, int x) {
  int rows = 0;
  for (int y = 0; y < withGround.height; ++y) rows += IsSame(withGround.At(x, y), skyAlone.At(x, y));
  return rows;
}

}  // namespace

std::vector<std::string> SkyAtTheEdges() {
  const std::vector<Drawable*> pieces = BackdropPieces();
  if (std::ranges::none_of(pieces, [](Drawable* piece) { return LayerOf(piece->GetObject()) == Layer::Ground; })) {
    return {Scenes::ActiveName() + " has no ground in its backdrop"};
  }
  const Vec2 window = Screen::Size();
  const float rows = std::ceil(window.y * kLowestRows);
  const Rect strip{{0, window.y - rows}, window};
  const Bitmap withGround = StripWith(pieces, strip, [](Layer layer) { return layer != Layer::Other; });
  const Bitmap skyAlone = StripWith(pieces, strip, [](Layer layer) { return layer == Layer::Sky; });

  std::vector<std::string> edges;
  for (const auto& [side, x] : {std::pair{"left", 0}, std::pair{"right", withGround.width - 1}}) {
    if (const int sky = RowsOfSky(withGround, skyAlone, x)) {
      edges.push_back(fmt::format("{} at {}x{} shows sky at its {} edge in {} of its lowest {} rows",
                                  Scenes::ActiveName(), window.x, window.y, side, sky, rows));
    }
  }
  return edges;
}

/*
 * Builds the dot-joining stage: a contour that carries the dashes and the numbered dots, and a
 * separate object for the burst of particles. The dots are all in place before the chain gets its
 * controller and Reset runs. The game controller then receives the chain's controller and the
 * contour, its handles on this stage.
 */
#include "gameplay/dots/particle_controller.h"
#include "scenes/level/stages.h"

using namespace engine;

namespace {

// The dot with its centre in the colour of the dashes; as one picture, all dots take a single draw call.
Sprite ColouredDot(const LevelArt& level) {
  Sprite dot = level.Interface("ui/dot");
  const Sprite centre = level.Interface("ui/dot-centre");
  // A copy, so that painting leaves the loaded texture as it was.
  Bitmap bitmap = dot.texture->Pixels();
  const Bitmap& cover = centre.texture->Pixels();
  const Color32 colour = level.dashColour.ToBytes();
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    // The two pictures are matched pixel by pixel, so they need the same dimensions; `at` throws
    // if the centre has fewer pixels. An alpha of 0 keeps the dot's colour, 255 gives the dash
    // colour, and 51 goes a fifth of the way.
    const float share = float(cover.pixels.at(i).a) / 255;
    const auto mix = [share](uint8_t under, uint8_t over) { return uint8_t(Lerp<float>(under, over, share)); };
    Color32& pixel = bitmap.pixels[i];
    // The dot's own alpha stays, and so does its shape.
    pixel = {mix(pixel.r, colour.r), mix(pixel.g, colour.g), mix(pixel.b, colour.b), pixel.a};
  }
  dot.texture = Texture::Create(std::move(bitmap));
  return dot;
}

void BuildDashes(Object& dashes, const LevelArt& level) {
  for (const LevelData::Dash& dash : level.dashes) {
    AddSprite(dashes, "dash", level.atlas.Cut("dash", dash.rect), kDashOrder).GetObject().At(dash.position);
  }
}

void BuildChain(Object& chain, const LevelArt& level) {
  const Sprite dotSprite = ColouredDot(level);
  for (const Vec2 position : level.dots) {
    Object& place = chain.AddChild("place").At(position);
    // The place just added already counts, so the numbers start at 1.
    Object& object = place.AddChild("dot-" + std::to_string(chain.ChildCount()));
    auto& dot = object.Add<DotController>();
    dot.tap = AddSprite(object, "tap-marker", level.Interface("ui/tap-marker"), kMarkerOrder);
    dot.dot = AddSprite(object, "dot", dotSprite, kDotOrder);
    dot.tapCollider = object.Add<CircleCollider>(level.dotRadius);
  }
}

void BuildTapParticles() {
  Object& object = Object::Create("tap-particles");
  auto& burst = object.Add<ParticleSystem>();
  burst.sprites = {Sprite::Load("ui/star-particle"), Sprite::Load("ui/spark"), Sprite::Load("ui/circle-small")};
  burst.sortingOrder = kParticleOrder;
  burst.burstCount = 18;
  burst.startRadius = 0.2f;
  burst.speed = {2, 4.2f};
  burst.size = {0.16f, 0.38f};
  burst.lifetime = {0.6f, 1};
  burst.drag = 3.2f;
  burst.gravity = 1.6f;
  object.Add<ParticleController>().particleOnTap = burst;
}

}  // namespace

void BuildDots(const LevelArt& level, GameController& game) {
  Object& contour = Object::Create("contour");
  contour.Add<SpriteRenderer>(level.contour, kContourOrder);
  BuildDashes(contour.AddChild("dashes"), level);
  Object& chain = contour.AddChild("dots");
  BuildChain(chain, level);
  BuildTapParticles();

  auto& dots = chain.Add<TapDotController>();
  dots.tapAudio = AudioClip::Load("sounds/dot-tap");
  dots.Reset();
  game.tapDotController = dots;
  game.contour = contour;
}

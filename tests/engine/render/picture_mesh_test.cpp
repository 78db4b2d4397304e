#include "engine/core/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using PictureMeshes = EngineTest;

// Pixels whose colours are further apart than filtering and rounding explain.
int PixelsApart(const Bitmap& a, const Bitmap& b) {
  constexpr int kRounding = 3;
  int apart = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color32 p = a.pixels[i], q = b.pixels[i];
    apart += std::max({abs(p.r - q.r), abs(p.g - q.g), abs(p.b - q.b)}) > kRounding;
  }
  return apart;
}

TEST_F(PictureMeshes, LookLikeThePicturesTheyStandFor) {
  Screen::Resize(800, 600);
  Object& object = Object::Create("canvas").Add<Canvas>().GetObject().AddChild("picture");
  object.Rect().Place(kCenter, {}, {700, 500});
  Image& image = object.Add<Image>(Color::Hex(0xc0e0ff, 0.9f));

  // Turned, a pixel whose centre lies on the picture's edge may fall to either side of it.
  for (const auto& [degrees, edgePixels] : {std::pair{0.f, 0}, {30.f, 2}, {90.f, 0}}) {
    object.localRotation = degrees;
    for (const char* path : {"menu/sky", "menu/hills", "intro/rainbow", "levels/animals-level-1/contour"}) {
      const Sprite resource = Sprite::Load(path);
      image.sprite = Sprite::Whole(Texture::Create(resource.texture->Pixels()));
      const Bitmap plain = Screenshot();
      ASSERT_TRUE(resource.texture->Mesh()) << path;
      image.sprite = resource;
      EXPECT_LE(PixelsApart(Screenshot(), plain), edgePixels) << path << " turned by " << degrees;
    }
  }
}

}  // namespace

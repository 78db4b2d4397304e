#include "engine/core/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using PictureMeshes = EngineTest;

int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color32 p = a.pixels[i], q = b.pixels[i];
    largest = std::max({largest, abs(p.r - q.r), abs(p.g - q.g), abs(p.b - q.b)});
  }
  return largest;
}

TEST_F(PictureMeshes, LookLikeThePicturesTheyStandFor) {
  Screen::Resize(800, 600);
  Object& object = Object::Create("canvas").Add<Canvas>().GetObject().AddChild("picture");
  object.Rect().Place(kCenter, {}, {700, 500});
  Image& image = object.Add<Image>(Color::Hex(0xc0e0ff, 0.9f));

  for (const char* path : {"menu/sky", "menu/hills", "intro/rainbow", "levels/animals-level-1/contour"}) {
    const Sprite resource = Sprite::Load(path);
    image.sprite = Sprite::Whole(Texture::Create(resource.texture->Pixels()));
    const Bitmap plain = Screenshot();
    ASSERT_TRUE(resource.texture->Mesh()) << path;
    image.sprite = resource;
    EXPECT_LE(LargestDifference(Screenshot(), plain), 3) << path;
  }
}

}  // namespace

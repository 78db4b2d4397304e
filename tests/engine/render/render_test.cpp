/*
 * Builds small scenes, draws them and checks chosen pixels or the draw list itself. The fixture
 * gives screen and canvas the same size, so one canvas unit is one pixel; tests add blocks, take a
 * Screenshot and hand points of it to Shows. The last test leaves scenes aside and sends a Bitmap
 * through PNG and back.
 */
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visuals.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kPaper{255, 255, 255, 255};

// A screen of 200 by 100 pixels with a canvas of the same size.
struct Rendering : EngineTest {
  void Launch() override {
    Screen::Resize(200, 100);
    canvas = Object::Create("canvas").Add<Canvas>();
  }
  // Positions count from the parent's centre with y upwards, while a shot counts from its top left
  // with y downwards: on the canvas, {60, 0} is pixel (160, 50).
  static Image& AddBlock(Object& parent, Vec2 position, Vec2 size, Color color) {
    Object& block = parent.AddChild("block");
    block.Rect().Place(kCenter, position, size);
    return block.Add<Image>(color);
  }

  Ref<Canvas> canvas;
};

// A channel may be 2 off, as half of 255 can round either way; alpha is not compared.
testing::AssertionResult Shows(const Bitmap& shot, int x, int y, Color32 expected) {
  const Color32 seen = shot.At(x, y);
  if (std::max({abs(seen.r - expected.r), abs(seen.g - expected.g), abs(seen.b - expected.b)}) <= 2) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << fmt::format("({}, {}) is {} {} {}", x, y, seen.r, seen.g, seen.b);
}

TEST_F(Rendering, SpritesStandUprightSortAgainstCanvasesAndShowEdits) {
  const auto texture = Texture::Create(Bitmap(8, 8, kRed));
  Sprite sprite = Sprite::Whole(texture);
  sprite.pixelsPerUnit = 1;
  auto& renderer = Object::Create("sprite").Add<SpriteRenderer>(sprite, -1);
  AddBlock(canvas->GetObject(), {}, {10, 10}, Color::Hex(0x0000ff, 0.5f));
  EXPECT_TRUE(Shows(Screenshot(), 100, 50, {127, 0, 128}));

  // These 16 pixels are rows 0 and 1 of the 8. The texture has been drawn once already, so green
  // appears only if the edit reaches the renderer, and at the top only if row 0 is the upper one.
  std::fill_n(texture->Edit({0, 0, 8, 2}).pixels.begin(), 16, kGreen);
  renderer.sortingOrder = 1;
  const Bitmap shot = Screenshot();
  EXPECT_TRUE(Shows(shot, 100, 18, kGreen));
  EXPECT_TRUE(Shows(shot, 100, 50, kRed));
  EXPECT_TRUE(Shows(shot, 10, 50, kPaper));
}

TEST_F(Rendering, MasksGroupsCornersAndFillsShapeAnImage) {
  Object& masked = canvas->GetObject().AddChild("masked");
  masked.Rect().Place(kLeft, {25, 25}, {20, 20});
  masked.Add<RectMask>();
  masked.Add<CanvasGroup>().alpha = 0.5f;
  AddBlock(masked, {}, {500, 500}, kBlack);
  AddBlock(canvas->GetObject(), {}, {40, 40}, Color::Hex(0xff0000)).corners = {.topLeft = 20};
  Image& dial = AddBlock(canvas->GetObject(), {60, 0}, {40, 40}, Color::Hex(0x0000ff));
  dial.fill = Image::Fill::Radial;
  dial.fillAmount = 0.25f;

  const Bitmap shot = Screenshot();
  // The mask spans 15 to 35 both ways, so (25, 40) is cut off. The red block starts at (80, 30);
  // its rounded corner has its centre at (100, 50), and (82, 32) lies 25 away, beyond the radius
  // of 20. The dial's quarter is the upper right one.
  const std::tuple<int, int, Color32> kPixels[] = {{25, 25, {127, 127, 127}}, {25, 40, kPaper}, {82, 32, kPaper},
                                                   {118, 32, kRed},           {178, 32, kBlue}, {150, 40, kPaper},
                                                   {170, 60, kPaper}};
  for (const auto& [x, y, color] : kPixels) EXPECT_TRUE(Shows(shot, x, y, color));
}

TEST_F(Rendering, AnUnchangedSceneGivesAnEqualListOfMergedBatches) {
  // The canvas ends 100 from its centre, so only the blocks at 0 and 90 are seen: two quads of
  // four vertices.
  for (int i = 0; i < 5; ++i) AddBlock(canvas->GetObject(), {i * 90, 0}, {10, 10}, kBlack);
  DrawList before, after;
  PaintScene(before);
  Step();
  PaintScene(after);
  EXPECT_TRUE(before == after);
  EXPECT_EQ(after.batches.size(), 1u);
  EXPECT_EQ(after.vertices.size(), 8u) << "blocks off screen are left out";
}

TEST(Bitmap, SurvivesARoundTripAndRefusesWhatIsDamagedOrHuge) {
  const Bitmap original(3, 2, {64, 32, 0, 128});
  const std::string file = original.EncodePng();
  EXPECT_EQ(Bitmap::Decode(file)->pixels, original.pixels);

  std::string huge = file;
  // Byte 17 belongs to the width in the PNG header, which now claims 8323075 pixels instead of 3.
  huge[17] = 0x7f;
  for (const std::string& bad : {file.substr(0, 45), huge, std::string("<html>"), std::string("\xff\xd8\xff")}) {
    EXPECT_FALSE(Bitmap::Decode(bad));
  }
}

}  // namespace

/*
 * Fades the gallery's background in and out through its shared instance and reads the opacity and
 * the canvas after timed steps.
 */
#include "menu/gallery/gallery_background_controller.h"
#include "support/game_test.h"

using namespace engine;
using Fader = GalleryBackgroundController;

namespace {

class FaderTest : public GameTest {
 protected:
  static float Opacity() { return Fader::Instance->image->color.a; }
  static bool IsDrawn() { return Fader::Instance->GetObject().Get<Canvas>().enabled; }
};

TEST_F(FaderTest, FadesInWaitsAndFadesOut) {
  Start("GalleryFader");
  Tap(Named("Fade"));
  StepSeconds(1.1f);
  EXPECT_TRUE(IsDrawn());
  EXPECT_EQ(Opacity(), 1);
  StepSeconds(1.3f);
  EXPECT_FALSE(IsDrawn());
}

TEST_F(FaderTest, AShowTakesOverFromAHideAndOutlivesTheScene) {
  Start("GalleryFader");
  Fader::EnableBackground();
  Fader::Instance->StartTask(Fader::HideBackground());
  StepSeconds(0.75f);
  EXPECT_LT(Opacity(), 0.5f);
  // The show begins once the hide is past its half, and its time runs across the scene load, so an
  // object lost with the scene could not finish it.
  Fader::Instance->StartTask(Fader::ShowBackground());
  Scenes::Load("GalleryFader");
  StepSeconds(1.1f);
  EXPECT_EQ(Scenes::FindAll<Fader>().size(), 1u);
  EXPECT_TRUE(IsDrawn());
  EXPECT_EQ(Opacity(), 1);
}

}  // namespace

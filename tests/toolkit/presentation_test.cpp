/*
 * Puts the toolkit's animated widgets on one bare panel, steps time forward and reads the state of
 * the objects. The fixture makes the panel at launch, and most tests then add the widget under
 * test to it. The waits are part of each check: a short one lands in mid-animation, a longer one
 * past its end, so a changed duration in the toolkit can fail a test here.
 */
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "support/gestures.h"
#include "toolkit/preloader.h"
#include "toolkit/pulse.h"
#include "toolkit/swipeable_gallery.h"
#include "toolkit/vt_tweener.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine;
using VantoroUtils::VTToolkitUtilities::ScreenUtils::VTTweener;

namespace {

class PresentationTest : public GestureTest {
 protected:
  void Launch() override { panel = AddBlock(MakeCanvas(), "panel", kWhite).GetObject(); }

  // Wires the fields by hand, with one slide and its Image in place before SetContent is called.
  // PictureInView looks the container up by its name, so the two must agree on it.
  SwipeableGallery& AddGallery() {
    auto& gallery = panel->Add<SwipeableGallery>();
    gallery._container = panel->AddChild("container");
    gallery._container->AddChild("slide").Add<Image>();
    gallery._navigation = panel->AddChild("navigation");
    for (const char* side : {"left", "right"}) AddButton(gallery._navigation->AddChild(side), "arrow", "ui/back");
    return gallery;
  }

  // Pictures that are told apart by their heights: 1, 2, 3 and so on.
  static std::vector<std::shared_ptr<Texture>> Pictures(int count) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 1; i <= count; ++i) pictures.push_back(Texture::Create(Bitmap(60, i)));
    return pictures;
  }

  // Gives the height of the picture whose slide lies within 0.01 of the panel's position, or 0
  // when none does, as in mid-move.
  int PictureInView() const {
    for (Object* slide : panel->FindChild("container")->Children()) {
      if (distance(slide->Position(), panel->Position()) < 0.01f) return slide->Get<Image>().sprite.texture->Height();
    }
    return 0;
  }

  Ref<Object> panel;
};

}  // namespace

TEST_F(PresentationTest, APanelShownWhileItIsHidingEndsUpShown) {
  panel->Rect().Place(kLeft, {}, {400, 400});
  for (const auto& [hide, show] : {std::pair{&VTTweener::HideWithSlide, &VTTweener::ShowWithSlide},
                                   {&VTTweener::HideWithScale, &VTTweener::ShowWithScale}}) {
    hide(*panel);
    // Short enough to catch the hide half done, so the show has to take over a panel that is
    // partly moved or scaled.
    StepSeconds(0.1f);
    show(*panel);
    StepSeconds(0.4f);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->Rect().anchoredPosition.x, 0);
    EXPECT_EQ(panel->localScale.x, 1);
  }
  VTTweener::HideWithSlide(*panel);
  StepSeconds(0.4f);
  EXPECT_FALSE(panel->IsActiveSelf());
  // A hide left to finish parks the panel its own width, 400, to the left.
  EXPECT_EQ(panel->Rect().anchoredPosition.x, -400);
}

TEST_F(PresentationTest, APreloaderSpinsUntilItsFirstTimerEnds) {
  auto& preloader = panel->Add<Preloader>();
  preloader._circle = AddImage(*panel, "circle", "parents/spinner").GetObject();
  preloader.Show();
  StepSeconds(1.25f);
  EXPECT_NEAR(preloader._circle->localRotation, -90, 7);
  preloader.Hide();
  StepSeconds(0.1f);
  // This second Show does not restart the timer: the panel is still up 1.25 + 0.1 + 8.5 = 9.85 s
  // after the first Show, and gone by 10.45 s.
  preloader.Show();
  StepSeconds(8.5f);
  EXPECT_TRUE(panel->IsActiveSelf());
  EXPECT_EQ(panel->Get<Image>().color.a, 1);
  StepSeconds(0.6f);
  EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(PresentationTest, APulseRestsBetweenItsBeats) {
  panel->Add<Pulse>();
  std::string seconds;
  // Moves the samples to the middle of each second. They read five seconds of rest, then two of
  // beat, a cycle of 7 s seen twice.
  StepSeconds(0.5f);
  for (int second = 0; second < 14; ++second, StepSeconds(1)) seconds += panel->localScale.x > 1.05f ? '^' : '.';
  EXPECT_EQ(seconds, ".....^^.....^^");
}

TEST_F(PresentationTest, AGalleryWrapsRoundBothEnds) {
  SwipeableGallery& gallery = AddGallery();
  gallery.SetContent(Pictures(3));
  std::string seen;
  for (const int direction : {5, -1, -1, 1, 1, 2}) {
    gallery.Move(direction);
    // The repeated call comes in mid-move and must be ignored: from picture 1, one step of -1
    // wraps to 3, while two would end on 2.
    if (direction != 5) gallery.Move(direction);
    StepSeconds(0.4f);
    seen += std::to_string(PictureInView());
  }
  EXPECT_EQ(seen, "132313");
}

TEST_F(PresentationTest, NewContentReplacesAStripEvenInMidMove) {
  SwipeableGallery& gallery = AddGallery();
  gallery.SetContent(Pictures(3));
  gallery.Move(2);
  Step(3);
  gallery.SetContent(Pictures(1));
  StepSeconds(0.4f);
  // Even a single picture gets a strip of three slides, and the arrows are hidden.
  EXPECT_EQ(gallery._container->ChildCount(), 3);
  EXPECT_EQ(PictureInView(), 1);
  EXPECT_FALSE(gallery._navigation->IsActiveSelf());
}

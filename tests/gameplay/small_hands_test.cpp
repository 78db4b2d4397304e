/*
 * Plays levels the way small children do: with a palm on the glass, a second finger, endless
 * drumming, pieces dropped anywhere and a window that changes size. Most cases disturb one stage,
 * check what the game made of it, and then often let the player finish the level to prove that
 * nothing got stuck. Input goes through the same queue and frames as ordinary play, so a finger
 * put down stays down until a test lifts it.
 */
#include "engine/input/input_queue.h"
#include "level_test.h"

using namespace engine;

namespace {

constexpr int kOtherFinger = 1;
constexpr Vec2 kPalm{30, 30};

class SmallHands : public LevelTest {
 protected:
  void StartPuzzle() {
    Start(kLevel);
    PlayToPuzzle();
  }

  // Picks up the piece and holds it that far, in world units, from its slot.
  void Carry(int number, Vec2 fromSlot) {
    // The finger travels as far as the piece has to, from the piece's present spot to the goal, so
    // it does not matter where on the piece the grip lies. The finger is still down on return; the
    // caller decides when to let go.
    const Object& piece = Named("piece-" + std::to_string(number));
    const Vec2 goal = Camera::Main().WorldToScreen(Named("slot-" + std::to_string(number)).Position() + fromSlot);
    const Vec2 grip = LevelPlayer::GripOf(piece);
    FingerDown(grip);
    FingerMove(grip + goal - Spot(piece).point);
  }

  // A piece loses its drag component once it is in its slot, so having one means that it is still
  // to be placed.
  static bool IsLoose(std::string_view piece) { return Named(piece).Find<DragAndDropSystem>(); }
};

TEST_F(SmallHands, ARestingPalmStallsNoStage) {
  Start(kLevel);
  // The palm is never lifted, so it rests there through all stages up to the popup.
  FingerDown(kPalm, kOtherFinger);
  player.PlayToPopup();
  EXPECT_EQ(Prefs::GetInt(kLevel), 1);
}

TEST_F(SmallHands, ScratchingGoesOnWhenAPalmLandsAndEndsWhenTheFingerLifts) {
  Start(kLevel);
  player.JoinDots();
  float erased = 0;
  Game().pictureScratchCard->progress->OnProgress.Add(Game(), [&](float share) { erased = share; });
  const Rect card = Camera::Main().WorldToScreenMatrix().Bounds(Named("scratch-card").Get<Renderer>().Bounds());
  FingerDown(card.min);
  FingerDown(kPalm, kOtherFinger);
  // The finger zigzags between the left and right edges, a hundredth of the card's height further
  // each time, until nine tenths are gone.
  for (int row = 0; row <= 100 && erased < 0.9f; ++row) FingerMove(card.At({row % 2, row / 100.f}));
  StepSeconds(1);
  // Even after a second the stage must hold, since the scratching finger is still down.
  EXPECT_EQ(Game().CurrentStage(), GameController::kScratch);
  // No palm lies quite still.
  InputQueue::Touch(kOtherFinger, TouchPhase::Moved, kPalm + 2.f);
  FingerUp();
  // The palm is still down and moving here, so the stage has to change on the lift of the
  // scratching finger alone.
  FingerMove(kPalm + 9.f, kOtherFinger, 3);
  EXPECT_EQ(Game().CurrentStage(), GameController::kPuzzle);
}

TEST_F(SmallHands, TheMouseScratchesToo) {
  Start(kLevel);
  player.JoinDots();
  InputQueue::MousePress(MouseButton::Left, true);
  for (int row = 0; row <= 40; ++row) {
    // The sweep spans the whole screen in 41 strokes, so it crosses the card wherever that lies.
    InputQueue::MouseMove(Screen::Size() * Vec2(row % 2, row / 40.f));
    Step();
  }
  EXPECT_EQ(Game().CurrentStage(), GameController::kPuzzle);
}

TEST_F(SmallHands, APieceSnapsWhenNearIsTakenWhenLetGoNearbyAndOtherwiseStays) {
  StartPuzzle();
  // The three distances bracket two limits: at 0.3 the piece snaps in while still held, at 0.53 it
  // goes in only on release, and at 0.57 it stays where it was dropped.
  Carry(1, {0.3f, 0});
  EXPECT_FALSE(IsLoose("piece-1"));
  FingerUp();

  Carry(2, {0.53f, 0});
  EXPECT_TRUE(IsLoose("piece-2"));
  FingerUp();
  EXPECT_FALSE(IsLoose("piece-2"));

  Carry(3, {0.57f, 0});
  FingerUp();
  StepSeconds(1);
  EXPECT_TRUE(IsLoose("piece-3"));
  EXPECT_NEAR(Named("piece-3").Position().x - Named("slot-3").Position().x, 0.57f, 0.01f);
  EXPECT_EQ(Named("piece-2").Position(), Named("slot-2").Position());
}

TEST_F(SmallHands, ASecondFingerNeitherLosesAPieceNorCountsItTwice) {
  StartPuzzle();
  for (int number = 1; number <= 5; ++number) {
    // Near enough to be taken, or too far, in turn.
    Carry(number, {number % 2 ? 0.45f : 0.8f, 0});
    const std::string piece = "piece-" + std::to_string(number);
    // The second finger lands on the piece that the first still holds, and lifts after it, so both
    // could claim the same piece.
    FingerDown(LevelPlayer::GripOf(Named(piece)), kOtherFinger);
    FingerUp();
    FingerUp(kOtherFinger);
    // The even pieces were dropped 0.8 away and are still loose; they are put in properly so that
    // each round ends with one more piece placed.
    if (IsLoose(piece)) player.PlacePiece(number);
    StepSeconds(1);
  }
  // Five pieces are in and one is left, so a piece counted twice would have ended the puzzle by
  // now.
  EXPECT_EQ(Game().CurrentStage(), GameController::kPuzzle);
  player.PlayToPopup();
}

TEST_F(SmallHands, PiecesStayOnScreenWhenDraggedAwayAndWhenTheWindowShrinks) {
  settings.width = 2520;
  StartPuzzle();
  Carry(1, {40, 40});
  FingerUp();
  for (const int width : {2520, 1440, 800}) {
    Screen::Resize(width, 1080);
    Step(2);
    for (const auto* piece : Scenes::FindAll<DragAndDropSystem>()) {
      const Rect view = Camera::Main().View().Grown(0.01f);
      // The union equals the view only if the piece lies wholly inside it; the slack of 0.01
      // absorbs rounding.
      EXPECT_EQ(view.Union(piece->GetObject().Get<Renderer>().Bounds()), view) << width;
    }
  }
  Screen::Resize(1440, 1080);
  Step();
  player.PlayToPopup();
}

TEST_F(SmallHands, OnlyTheFinishedPictureJumpsAndDrummingOnItLeavesItInPlace) {
  StartPuzzle();
  const Object& picture = Named("picture");
  // Before the puzzle is solved a tap must not move the picture at all, hence the exact
  // comparison.
  Tap(picture);
  Step(10);
  EXPECT_EQ(picture.Position(), Vec2());

  player.PlayToPopup();
  for (int tap = 0; tap < 8; ++tap) Tap(picture);
  // Right after the eighth tap the picture is still in the air. Three seconds later it must be
  // back, with no height or tilt added up from overlapping jumps.
  EXPECT_GT(picture.Position().y, 0);
  StepSeconds(3);
  EXPECT_NEAR(picture.Position().y, 0, 1e-4);
  EXPECT_NEAR(picture.localRotation, 0, 1e-4);
}

TEST_F(SmallHands, AMarkerTakesPressesAllOverEvenBesideEarlierDotsAndThePicture) {
  Start(kLevel);
  for (const std::string_view pack : kLevelPacks) {
    Open(LevelName{std::string(pack), 3}.SceneName());
    for (const auto& dot : Game().tapDotController->dotControllers) {
      StepSeconds(0.4f);
      // 0.45 of the full width is nine tenths of the radius: with a collider 2 wide, the presses
      // land 0.9 from the centre, just inside the rim.
      const float radius = 0.45f * dot->tapCollider->Bounds().Size().x;
      for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const Vec2 rim = Camera::Main().WorldToScreen(dot->GetObject().Position() + way * radius);
        EXPECT_EQ(ObjectAt(rim), &dot->GetObject()) << pack << " " << dot->GetObject().name;
      }
      // Joining the dot brings up the next one, which is then tested with all earlier dots beside
      // it.
      player.TapDot();
    }
  }
}

TEST_F(SmallHands, DrummingOnTheDotsJoinsEachOnce) {
  Start(kLevel);
  for (const auto& dot : Game().tapDotController->dotControllers) {
    // Far more taps than a dot needs; the surplus must neither count for later dots nor carry the
    // game past scratching.
    for (int taps = 0; taps < 25; ++taps) Tap(*dot);
  }
  StepSeconds(3);
  EXPECT_EQ(Game().CurrentStage(), GameController::kScratch);
  player.PlayToPopup();
}

TEST_F(SmallHands, AWindowThatShrinksWhileThePuzzleOpensLosesNoPiece) {
  settings.width = 2520;
  Start(kLevel);
  player.JoinDots();
  player.ScratchTop(1);
  // Waiting for the first piece to exist places the resize in the middle of the opening, before
  // the pieces are ready to be dragged.
  ASSERT_TRUE(StepUntil([] { return Scenes::FindObject("piece-1"); }));
  Screen::Resize(1024, 768);
  player.PlayToPopup();
}

}  // namespace

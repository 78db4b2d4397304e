/*
 * Plays a level from its dots through the scratch card and the puzzle to the final popup, by
 * queueing touches and reading the game's state between frames. Frames pass only through `_step`,
 * called by Await, Press, MoveTo and Lift. `_point` holds the finger's last place, so MoveTo and
 * Lift go on from the Press before them. Await checks its condition before it steps, and gives up
 * after 1200 frames, 20 s of game time at 60 a second.
 */
#include "support/level_player.h"

#include <stdexcept>

#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/input/input_queue.h"
#include "engine/input/raycasters.h"
#include "gameplay/final_popup_controller.h"
#include "gameplay/game_controller.h"

using namespace engine;

namespace {

constexpr int kPatienceFrames = 20 * 60;
constexpr int kScratchRows = 8;
constexpr int kFramesPerRow = 10;
constexpr int kDragFrames = 12;
constexpr int kGripGrid = 12;

GameController& Game() {
  auto* game = GameControllerBase::Instance ? GameControllerBase::Instance->As<GameController>() : nullptr;
  if (!game) throw std::runtime_error(Scenes::ActiveName() + " is not a level");
  return *game;
}

Vec2 OnScreen(const Object& object) { return Camera::Main().WorldToScreen(object.Position()); }

// Something else that takes the press at the object's position makes this false.
bool IsReachable(const Object& object) { return PressMap().At(OnScreen(object)) == &object; }

DotController* NextDot() {
  for (const auto& dot : Game().tapDotController->dotControllers) {
    // The first dot in the list whose `dot` is not enabled yet is next; null means that the dots
    // are joined.
    if (!dot->dot->enabled) return dot.Get();
  }
  return nullptr;
}

bool IsGrown(const SpriteRenderer& renderer) { return renderer.GetObject().localScale.x >= 1; }

bool CanScratch() { return Game().pictureFull->IsActiveSelf() && Game().pictureScratchCard->card->inputEnabled; }

bool CanDrag() { return Game().pictureDark->IsActiveSelf() && EventSystem::Current(); }

}  // namespace

LevelPlayer::LevelPlayer(Engine& app) : LevelPlayer([&app] { app.Step(1.0 / 60); }) {}

void LevelPlayer::PlayToPopup() {
  // The stage is read again before each part, since the part before has moved it on; a level that
  // stands at the puzzle skips the first two.
  if (Game().CurrentStage() <= GameController::kDots) JoinDots();
  if (Game().CurrentStage() == GameController::kScratch) Scratch();
  if (Game().CurrentStage() == GameController::kPuzzle) SolvePuzzle();
  AwaitPopup();
}

void LevelPlayer::JoinDots() {
  while (NextDot()) TapDot();
  Await("the scratch card", CanScratch);
}

void LevelPlayer::TapDot() {
  const Ref<DotController> dot = NextDot();
  Await("the next dot", [&] { return IsGrown(*dot->tap) && IsReachable(dot->GetObject()); });
  // The first marker looks grown a little before it takes taps, so tap as a child does: until something happens.
  Await("a tap to count", [&] {
    // The condition does the tapping: two frames for the press and lift, and one more from Await
    // before the next try.
    Press(OnScreen(dot->GetObject()));
    Lift();
    return bool(dot->dot->enabled);
  });
}

void LevelPlayer::Scratch() {
  ScratchTop(1);
  Await("the puzzle", CanDrag);
}

void LevelPlayer::ScratchTop(float share) {
  Await("the scratch card", CanScratch);
  const Rect inWorld = Game().pictureScratchCard->card->surface->Bounds();
  const Rect card = Camera::Main().WorldToScreenMatrix().Bounds(inWorld);
  Press(card.At(kTopLeft));
  for (int row = 0; row <= kScratchRows; ++row) {
    // Nine sweeps, rows 0 to 8, go from the top edge down to 1 - share. With a share of 0.5, row 4
    // lies at 1 - 0.5 * 4 / 8 = 0.75.
    const float y = 1 - share * float(row) / kScratchRows;
    // Even rows run left to right and odd ones back, so one frame straight down joins them and the
    // finger stays on the card.
    MoveTo(card.At({row % 2, y}), 1);
    MoveTo(card.At({1 - row % 2, y}), kFramesPerRow);
  }
  Lift();
}

void LevelPlayer::SolvePuzzle() {
  Await("the puzzle", CanDrag);
  // The topmost first: a piece may lie on another.
  while (true) {
    const auto loose = Scenes::FindAll<DragAndDropSystem>();
    const auto height = [](auto* piece) { return piece->GetObject().template Get<Renderer>().sortingOrder; };
    if (loose.empty()) break;
    PlacePiece(std::ranges::max(loose, {}, height)->GetObject().Get<Game6::NumberDragCondition>().number);
  }
  Await("the ending", [] { return Game().CurrentStage() == GameController::kEnding; });
}

void LevelPlayer::PlacePiece(int number) {
  Await("the puzzle", CanDrag);
  const Ref<Object> piece = Scenes::FindObject("piece-" + std::to_string(number));
  const Ref<Object> slot = Scenes::FindObject("slot-" + std::to_string(number));
  Press(GripOf(*piece));
  // Moves by the way from piece to slot, which keeps the grip's offset: gripped at (110, 205) with
  // the piece at (100, 200) and the slot at (300, 400), the finger goes to (310, 405).
  MoveTo(_point + OnScreen(*slot) - OnScreen(*piece), kDragFrames);
  Lift();
  // The piece losing its collider is the sign that it has been taken.
  Await(piece->name + " to be taken", [&] { return !piece->Find<Collider>(); });
}

void LevelPlayer::AwaitPopup() {
  const FinalPopupController& popup = *FinalPopupController::Instance;
  Await("the popup", [&] { return popup.nextButtonPivot->localRotation == 0; });
  if (!IsReachable(popup.nextButton->GetObject()) || !IsReachable(popup.replayButton->GetObject())) {
    throw std::runtime_error(Scenes::ActiveName() + ": the popup's buttons cannot be pressed");
  }
}

Vec2 LevelPlayer::GripOf(const Object& piece) {
  const PressMap presses;
  const Rect area = Camera::Main().WorldToScreenMatrix().Bounds(piece.Get<Renderer>().Bounds());
  if (presses.At(area.Center()) == &piece) return area.Center();
  for (int cell = 0; cell < kGripGrid * kGripGrid; ++cell) {
    // These are the centres of a 12 by 12 grid: cell 13 is column 1, row 1, at 1.5 / 12 = 0.125 of
    // the width and height. So a piece whose middle is covered can still be gripped elsewhere.
    const Vec2 point = area.At((Vec2(cell % kGripGrid, cell / kGripGrid) + 0.5f) / float(kGripGrid));
    if (presses.At(point) == &piece) return point;
  }
  throw std::runtime_error(Scenes::ActiveName() + ": " + piece.name + " is out of reach");
}

void LevelPlayer::Await(const std::string& what, const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kPatienceFrames) throw std::runtime_error(Scenes::ActiveName() + " stalled waiting for " + what);
    _step();
  }
}

void LevelPlayer::Press(Vec2 screenPoint) {
  InputQueue::Touch(finger, TouchPhase::Began, _point = screenPoint);
  _step();
}

void LevelPlayer::MoveTo(Vec2 screenPoint, int frames) {
  const Vec2 from = std::exchange(_point, screenPoint);
  for (int frame = 1; frame <= frames; ++frame) {
    InputQueue::Touch(finger, TouchPhase::Moved, Lerp(from, screenPoint, float(frame) / float(frames)));
    _step();
  }
}

void LevelPlayer::Lift() {
  InputQueue::Touch(finger, TouchPhase::Ended, _point);
  _step();
}

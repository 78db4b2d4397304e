/*
 * Animates the opening and the ending of the puzzle. ShowPuzzles lays the invisible pieces on
 * their slots, shakes the picture while they light up one by one, and sends them to shuffled
 * places. At the end HidePuzzles fades them out and JumpPlayer makes the picture jump. Pieces,
 * slots and places are matched by index, so peaceOfPuzzles has to keep its order throughout.
 */
#include "gameplay/puzzle/puzzles_controller.h"

#include "engine/input/event_system.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_clip_extensions.h"
#include "toolkit/list_extension.h"

using namespace engine;
using EngineUtils::CustomListExtension::ListExtension;

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kTiltDegrees = 3.75f;

// The opening.
constexpr float kFirstPulseSeconds = 0.3f;
constexpr float kShadowFadeSeconds = 0.8f;
constexpr float kTiltSeconds = 0.25f;
constexpr int kWobbles = 5;
constexpr float kWobbleTopSpeed = 2;
constexpr float kSpeedUpSeconds = 2;
constexpr float kLightUpInterval = 0.25f;
constexpr float kLastPulseSeconds = 0.2f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kRestingScale = 0.9f;

// The ending.
constexpr float kExitSeconds = 0.1f;
constexpr float kSwaySeconds = 0.41f;
constexpr float kJumpHeight = 0.25f;
constexpr float kJumpSeconds = 1.8f;
struct ShadowPulse {
  float scale, seconds;
};
constexpr ShadowPulse kShadowAtTakeOff{0.6f, 0.33f};
constexpr ShadowPulse kShadowAtLanding{0.65f, 0.46f};

std::vector<Puzzle> PuzzlesUnder(const Object& parent) {
  std::vector<Puzzle> puzzles;
  for (Object* child : parent.Children()) puzzles.emplace_back(*child);
  return puzzles;
}

}  // namespace

void PuzzlesController::Reset() {
  // The first child holds the slots and the second the pieces. Both need the same order, as
  // GatherPieces puts piece i on slot i.
  puzzleSlots = PuzzlesUnder(GetObject().Child(0));
  peaceOfPuzzles = PuzzlesUnder(GetObject().Child(1));
}

Task PuzzlesController::ShowPuzzles() {
  const Ref<EventSystem> input = EventSystem::Current();
  // Input stays off for the whole opening and returns when the shadow has faded back in, by which
  // time the pieces have landed.
  input->enabled = false;
  // Not awaited: out and back takes 0.6 seconds, which fits within the 0.8 of the shadow's fade.
  Pulse(*scratchCard, scratchCard->localScale * kPulseScale, kFirstPulseSeconds);
  co_await tween::Fade(*shadow, 0, kShadowFadeSeconds).Owner(*this);

  GetObject().SetActive(true);
  std::vector<Vec2> places = GatherPieces();
  ListExtension::Shuffle(places);
  co_await ShakeIntoPieces();

  AudioClipExtensions::PlaySound(shufflingPuzzlesSound);
  co_await Pulse(*scratchCard, scratchCard->localScale * kPulseScale, kLastPulseSeconds).Ease(OutSine);
  Scatter(places);
  tween::Fade(*shadow, 1, kShadowFadeSeconds).Owner(*this).OnComplete(*input, [input] { input->enabled = true; });
}

std::vector<Vec2> PuzzlesController::GatherPieces() {
  std::vector<Vec2> places;
  for (size_t i = 0; i < peaceOfPuzzles.size(); ++i) {
    Puzzle& piece = peaceOfPuzzles[i];
    // Noted before the piece is moved; these are the places that get shuffled and flown to.
    places.push_back(piece.transform->Position());
    piece.transform->SetPosition(puzzleSlots.at(i).transform->Position());
    piece.spriteRenderer->color = kWhite.WithAlpha(0);
    // Scatter switches dragging on again, piece by piece, on landing.
    piece.DragAndDropSystem()->active = false;
  }
  return places;
}

Task PuzzlesController::ShakeIntoPieces() {
  // Begins at the angle where each round of the wobble ends, so the rounds join without a jump.
  co_await tween::LocalRotate(scratchCard, -kTiltDegrees, kTiltSeconds).Owner(*this);
  AudioClipExtensions::PlaySound(shakePicSound);
  const Tween wobble = Wobble();

  // Only the copy is shuffled. Its entries refer to the same renderers, so the real pieces light
  // up.
  std::vector<Puzzle> order = ListExtension::Copy(peaceOfPuzzles);
  ListExtension::Shuffle(order);
  for (const Puzzle& piece : order) {
    piece.SetAlpha(1);
    co_await Seconds(kLightUpInterval);
  }
  // Six pieces take 1.5 seconds to light up; whatever is left of the wobble is waited out here.
  co_await wobble;

  // Twice the speed, as at the end of the wobble, so straightening takes 0.125 seconds. It goes on
  // while the last pulse begins.
  tween::LocalRotate(scratchCard, 0, kTiltSeconds).Owner(*this).SetTimeScale(kWobbleTopSpeed);
  co_await NextFrame();
}

Tween PuzzlesController::Wobble() {
  const Sequence wobble = tween::NewSequence();
  wobble.Append(Tilt(kTiltDegrees, shakePicBackSound)).Append(Tilt(-kTiltDegrees, shakePicSound));
  // Five rounds of two tilts would last 2.5 seconds at normal speed; speeding up to double
  // shortens that.
  tween::TimeScale(wobble, kWobbleTopSpeed, kSpeedUpSeconds).Owner(*this);
  return wobble.Loops(kWobbles).Owner(*this);
}

Tween PuzzlesController::Tilt(float degrees, Ref<AudioClip> sound) {
  return tween::LocalRotate(scratchCard, degrees, kTiltSeconds).OnComplete(*this, [this, sound] {
    AudioClipExtensions::PlaySound(clickWithPuzzlesShowingSound);
    AudioClipExtensions::PlaySound(sound);
  });
}

void PuzzlesController::Scatter(const std::vector<Vec2>& places) {
  for (size_t i = 0; i < peaceOfPuzzles.size(); ++i) {
    Puzzle& piece = peaceOfPuzzles[i];
    const Ref<DragAndDropSystem> drag = piece.DragAndDropSystem();
    const auto land = [drag] { drag->active = true; };
    tween::Scale(piece.transform, kRestingScale, kFlightSeconds).Owner(*this);
    tween::Move(piece.transform, places[i], kFlightSeconds).Owner(*this).OnComplete(*drag, land);
  }
}

Task PuzzlesController::HidePuzzles() {
  for (const Puzzle& piece : peaceOfPuzzles) {
    co_await Pulse(*piece.transform, Vec2(kPulseScale), kExitSeconds);
    AudioClipExtensions::PlaySound(hidePuzzleSound);
    // Not awaited, so each piece fades while the next one pulses. The pulses set the pace, at 0.2
    // seconds a piece.
    tween::Fade(*piece.spriteRenderer, 0, kExitSeconds).Owner(*this);
  }
}

Task PuzzlesController::JumpPlayer(bool force) {
  // Until the forced jump of the ending has finished, a tap on the picture does nothing.
  if (!_allowJumping && !force) co_return;
  AudioClipExtensions::PlaySound(individualEndSound);
  GetObject().SetActive(false);
  // Started before the jump is awaited, so that the picture sways in the air.
  const Tween sway = Sway();
  co_await Jump();
  co_await sway;
  _allowJumping = true;
}

// The two relative turns cancel out, so the picture ends at the angle it had, after 4 x 0.41 =
// 1.64 seconds.
Tween PuzzlesController::Sway() {
  return tween::NewSequence()
      .Append(tween::LocalRotate(scratchCard, -kTiltDegrees, kSwaySeconds).Relative())
      .Append(tween::LocalRotate(scratchCard, kTiltDegrees, kSwaySeconds).Relative())
      .Loops(2, LoopType::Yoyo)
      .Owner(*this);
}

// The empty offset brings the picture down where it took off. The first shadow pulse runs with the
// jump and the second follows it, 1.8 + 0.92 = 2.72 seconds in all.
Tween PuzzlesController::Jump() {
  const auto shrinkShadow = [this](ShadowPulse pulse) {
    return Pulse(shadow->GetObject(), Vec2(pulse.scale), pulse.seconds);
  };
  return tween::NewSequence()
      .Append(tween::LocalJump(scratchCard, {}, kJumpHeight, 1, kJumpSeconds).Relative().Ease(OutBounce))
      .Join(shrinkShadow(kShadowAtTakeOff))
      .Append(shrinkShadow(kShadowAtLanding))
      .Owner(*this);
}

// Fades the shadow in to full alpha, in spite of the name; ShowPuzzles later fades it out.
Task PuzzlesController::HideShadow(float animDuration) { co_await tween::Fade(*shadow, 1, animDuration).Owner(*this); }

// Goes to the given scale and back, so it lasts twice the seconds passed. The scale is absolute: a
// caller wanting a relative one multiplies by the current scale first.
Tween PuzzlesController::Pulse(Object& object, Vec2 scale, float seconds) {
  return tween::Scale(object, scale, seconds).Loops(2, LoopType::Yoyo).Owner(*this);
}

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "gameplay/puzzle/puzzle.h"

// The animations around the puzzle: the picture shakes into pieces, and jumps once it is whole again.
class PuzzlesController : public engine::Component {
 public:
  engine::Ref<engine::AudioClip> shakePicSound;
  engine::Ref<engine::AudioClip> shakePicBackSound;
  engine::Ref<engine::AudioClip> clickWithPuzzlesShowingSound;
  engine::Ref<engine::AudioClip> hidePuzzleSound;
  engine::Ref<engine::AudioClip> shufflingPuzzlesSound;
  engine::Ref<engine::AudioClip> individualEndSound;
  // Piece i belongs in slot i. Where the pieces are built are the resting places, which are dealt out at random.
  std::vector<Puzzle> puzzleSlots;
  std::vector<Puzzle> peaceOfPuzzles;
  // The picture that pulses, wobbles and jumps.
  engine::Ref<engine::Object> scratchCard;
  engine::Ref<engine::SpriteRenderer> shadow;

  // Fills the lists from the hierarchy: the first child holds the slots, the second the pieces.
  void Reset();
  // Completes as the pieces fly apart. Input is off from its start until they have landed.
  engine::Task ShowPuzzles();
  engine::Task HidePuzzles();
  // Until the first jump is over, only a forced one runs.
  engine::Task JumpPlayer(bool force);
  // Despite its name, this fades the shadow in.
  engine::Task HideShadow(float animDuration);

 private:
  // Returns the places they were taken from.
  std::vector<engine::Vec2> GatherPieces();
  engine::Task ShakeIntoPieces();
  engine::Tween Wobble();
  engine::Tween Tilt(float degrees, engine::Ref<engine::AudioClip> sound);
  void Scatter(const std::vector<engine::Vec2>& places);
  engine::Tween Sway();
  engine::Tween Jump();
  engine::Tween Pulse(engine::Object& object, engine::Vec2 scale, float seconds);

  bool _allowJumping = false;
};

#pragma once

#include "engine/scratch/scratch_card.h"
#include "gameplay/dots/tap_dot_controller.h"
#include "gameplay/game_controller_base.h"
#include "gameplay/puzzle/puzzles_controller.h"

// Plays a level: the dots, the scratch card, the puzzle and the ending, each begun by the report of the one before.
class GameController : public GameControllerBase {
 public:
  enum Stage { kDots = 1, kScratch, kPuzzle, kEnding };

  engine::Ref<engine::AudioClip> scratchCardShowSound;
  engine::Ref<engine::AudioClip> scratchEndSound;
  int puzzlesCount = 6;
  // In seconds.
  float stage2AnimDuration = 1;
  float stage3AnimDuration = 0.5f;
  engine::Ref<TapDotController> tapDotController;
  engine::Ref<PuzzlesController> puzzlesController;
  engine::Ref<engine::Object> contour;
  engine::Ref<engine::Object> pictureFull;
  // Carries the audio source of the brush.
  engine::Ref<engine::Object> forSoundImageObject;
  engine::Ref<engine::ScratchCardManager> pictureScratchCard;
  engine::Ref<engine::Object> pictureDark;

  void RemoveCurrentObject(engine::Object& item) override;
  int CurrentStage() const { return _stage; }

 protected:
  void Start() override;

 private:
  engine::Task NextStage();
  engine::Task BeginScratching();
  engine::Task BeginPuzzle();
  engine::Task PlayEnding();
  engine::SpriteRenderer& CardSprite() const;

  int _stage = 0;
  int _puzzleCompleted = 0;
};

/*
 * Takes a level through its four stages in a fixed order. Start begins the first, and from then on
 * RemoveCurrentObject moves things along: it raises _stage and starts NextStage, which runs the
 * animations of the new stage. The puzzle needs puzzlesCount reports, the other stages one.
 */
#include "gameplay/game_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_clip_extensions.h"

using namespace engine;

namespace {
constexpr float kEndSoundDelay = 1.75f;
}

void GameController::Start() {
  _stage = kDots;
  StartTask(NextStage());
}

void GameController::RemoveCurrentObject(Object& /*item*/) {
  // With six pieces, the first five reports are only counted and the sixth starts the ending.
  if (_stage == kPuzzle && _puzzleCompleted < puzzlesCount - 1) {
    ++_puzzleCompleted;
    return;
  }
  ++_stage;
  StartTask(NextStage());
}

Task GameController::NextStage() {
  switch (_stage) {
    case kDots: tapDotController->ShowFirstTap(); break;
    case kScratch: co_await BeginScratching(); break;
    case kPuzzle: co_await BeginPuzzle(); break;
    case kEnding: co_await PlayEnding(); break;
  }
}

Task GameController::BeginScratching() {
  AudioClipExtensions::PlaySound(scratchCardShowSound);
  pictureScratchCard->GetObject().SetActive(true);
  forSoundImageObject->SetActive(true);
  pictureScratchCard->card->inputEnabled = false;

  CardSprite().color = kWhite.WithAlpha(0);
  // Started before the dots are awaited, so both fades run together; awaiting it afterwards covers
  // whichever takes longer.
  const Tween cardFade = tween::Fade(CardSprite(), 1, stage2AnimDuration).Owner(*this);
  co_await tapDotController->HideAllDotsAndDashes(stage2AnimDuration);
  co_await cardFade;

  // The card is opaque by now, so the outline and the picture can be swapped before scratching is
  // allowed.
  contour->SetActive(false);
  pictureFull->SetActive(true);
  pictureScratchCard->card->inputEnabled = true;
  co_await puzzlesController->HideShadow(stage2AnimDuration);
}

Task GameController::BeginPuzzle() {
  forSoundImageObject->Get<AudioSource>().Stop();
  forSoundImageObject->SetActive(false);
  co_await tween::Fade(CardSprite(), 0, stage3AnimDuration).Owner(*this);
  AudioClipExtensions::PlaySound(scratchEndSound);

  co_await puzzlesController->ShowPuzzles();
  pictureFull->SetActive(false);
  pictureScratchCard->GetObject().SetActive(false);
  pictureDark->SetActive(true);
}

Task GameController::PlayEnding() {
  pictureDark->SetActive(false);
  pictureFull->SetActive(true);
  co_await puzzlesController->HidePuzzles();
  // Forced, because jumping stays locked until a first jump has finished.
  co_await puzzlesController->JumpPlayer(true);
  EndGameHandler();
  co_await Seconds(kEndSoundDelay);
  PlayEndGameSound();
}

SpriteRenderer& GameController::CardSprite() const { return pictureScratchCard->spriteCard->Get<SpriteRenderer>(); }

/*
 * Builds the scratch stage: a card with a collider in the picture's outline, a tracker of how much
 * has been erased, and a watcher that is given both and the sounds. Card and brush sound start
 * switched off, and the game controller receives both.
 */
#include "gameplay/progress_shower.h"
#include "scenes/level/stages.h"

using namespace engine;

namespace {

// Of the picture's longer side. The part that erases fully is a fifth of it wide.
constexpr float kBrushRadiusShare = 0.125f;

ScratchCardManager& BuildCard(Object& picture, const LevelArt& level) {
  SpriteRenderer& surface = AddSprite(picture, "scratch-card", level.card, kCardOrder);
  Object& object = surface.GetObject().SetActive(false);
  object.Add<PolygonCollider>(level.outline);

  auto& manager = object.Add<ScratchCardManager>();
  manager.spriteCard = object;
  manager.card = object.Add<ScratchCard>();
  manager.card->surface = surface;
  // A card of 10 by 8 units gets a radius of 1.25, so the brush spans a quarter of the longer
  // side.
  manager.card->brushRadius = kBrushRadiusShare * std::max(level.card.Size().x, level.card.Size().y);
  manager.progress = object.Add<EraseProgress>();
  manager.progress->card = manager.card;
  return manager;
}

}  // namespace

void BuildScratchCard(Object& picture, const LevelArt& level, GameController& game) {
  ScratchCardManager& card = BuildCard(picture, level);
  Object& brush = Object::Create("brush-sound").SetActive(false);

  auto& watcher = card.GetObject().Add<ProgressShower>();
  watcher.brushSound = AudioClip::Load("sounds/brush");
  watcher.scratchCompleteSound = AudioClip::Load("sounds/scratch-complete");
  watcher.CardManager = card;
  watcher.EraseProgress = card.progress;
  watcher.source = brush.Add<AudioSource>();
  // Asked for only once the brush sound has been set above.
  watcher.source->clip = watcher.BrushSound();

  game.pictureScratchCard = card;
  game.forSoundImageObject = brush;
  game.scratchCardShowSound = AudioClip::Load("sounds/scratch-show");
  game.scratchEndSound = AudioClip::Load("sounds/scratch-end");
}

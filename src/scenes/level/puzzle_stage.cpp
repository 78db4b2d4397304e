/*
 * Builds the jigsaw stage of a level: slots where pieces belong, loose pieces at their resting
 * places, and the controller that runs them. Slot and piece are made in pairs, and the piece's
 * renderer is given its slot. The whole puzzle starts switched off under the picture, while the
 * collider for taps sits on the picture itself. At the end the game controller gets the puzzle's
 * controller and the number of pieces.
 */
#include "gameplay/puzzle/jump_on_tap.h"
#include "gameplay/puzzle/piece_renderer.h"
#include "scenes/level/stages.h"

using namespace engine;

namespace {

// A resting place fits a 4:3 screen. On a wider one it moves outwards by this share of the extra room, measured when
// the puzzle begins, since the window may have changed by then.
class RestingPlace : public Component {
  static constexpr float kSpreadShare = 0.4f;

  void Created() override {
    const Vec2 half = Camera::Main().View().Size() / 2.f;
    // With a view 10.8 high, half.y is 5.4. At 4:3 there is no extra room; at 16:9 half.x is 9.6,
    // the room is 2.4, and a place at x = -6 moves to -6.96. The limits keep a narrow window from
    // pulling places inwards and a very wide one from pushing them out by more than 0.4 of half
    // the height.
    const float extraRoom = std::clamp(half.x - half.y * 4 / 3, 0.f, half.y);
    const Vec2 place = GetObject().LocalPosition();
    GetObject().At(place + Vec2(std::copysign(extraRoom * kSpreadShare, place.x), 0));
  }
};

std::shared_ptr<ItemActionSoundsScriptableObject> PieceSounds() {
  auto sounds = std::make_shared<ItemActionSoundsScriptableObject>();
  sounds->rightSound = AudioClip::Load("sounds/piece-right");
  sounds->commonSounds = std::make_shared<ItemCommonActionSoundsScriptableObject>();
  sounds->commonSounds->getSound = AudioClip::Load("sounds/piece-get");
  sounds->commonSounds->wrongSound = AudioClip::Load("sounds/piece-wrong");
  sounds->commonSounds->missSound = AudioClip::Load("sounds/piece-miss");
  return sounds;
}

Object& AddNumbered(Object& parent, const std::string& kind, EntityType type, const LevelData::Polygon& shape) {
  // Counted before the child is added, hence the 1. Slots and pieces have separate parents, so the
  // third of each gets the number 3 and the two match.
  const int number = parent.ChildCount() + 1;
  Object& object = parent.AddChild(kind + "-" + std::to_string(number));
  auto& condition = object.Add<Game6::NumberDragCondition>();
  condition.entityType = type;
  condition.number = number;
  object.Add<PolygonCollider>(shape);
  return object;
}

// The dark picture shows the seams, so a slot draws nothing.
Object& BuildSlot(Object& slots, const LevelData::Piece& piece) {
  Object& slot = AddNumbered(slots, "slot", EntityType::Slot, piece.slotCollider).At(piece.slot);
  slot.Add<SpriteRenderer>(Sprite(), kSlotOrder);
  return slot;
}

Object& BuildPiece(Object& pieces, const LevelArt& level, const LevelData::Piece& piece, Object& slot) {
  Object& object = AddNumbered(pieces, "piece", EntityType::Item, piece.collider);
  auto& renderer = object.Add<PieceRenderer>(level.atlas.Cut(object.name, piece.rect), kPieceOrder);
  renderer.shadow = level.atlas.Cut("shadow", piece.shadowRect);
  renderer.slot = slot;
  renderer.restingScale = level.restingScale;

  auto& animations = object.Add<MoveAnimationControllerBase>();
  animations.itemActionSounds = PieceSounds();
  // Under every loose piece, so that none can be hidden.
  animations.originalSortOrder = kPlacedPieceOrder;
  object.Add<DragAndDropSystem>();
  object.Add<DragSoundHandler>();
  return object;
}

void AddSounds(PuzzlesController& puzzle) {
  puzzle.shakePicSound = AudioClip::Load("sounds/shake");
  puzzle.shakePicBackSound = AudioClip::Load("sounds/shake-back");
  puzzle.clickWithPuzzlesShowingSound = AudioClip::Load("sounds/puzzle-click");
  puzzle.hidePuzzleSound = AudioClip::Load("sounds/puzzle-hide");
  puzzle.shufflingPuzzlesSound = AudioClip::Load("sounds/puzzle-shuffle");
  puzzle.individualEndSound = AudioClip::Load("sounds/picture-jump");
}

}  // namespace

void BuildPuzzle(Object& picture, const LevelArt& level, GameController& game) {
  Object& object = picture.AddChild("puzzle").SetActive(false);
  Object& slots = object.AddChild("slots");
  Object& pieces = object.AddChild("pieces");
  for (size_t i = 0; i < level.pieces.size(); ++i) {
    Object& slot = BuildSlot(slots, level.pieces[i]);
    // The place is set before RestingPlace is added, because that component shifts whatever
    // position it finds. Each piece needs an entry in restingPlaces at its own index.
    BuildPiece(pieces, level, level.pieces[i], slot).At(level.restingPlaces[i]).Add<RestingPlace>();
  }

  auto& puzzle = object.Add<PuzzlesController>();
  AddSounds(puzzle);
  puzzle.scratchCard = picture;
  // Made outside the picture, so it does not move along when the picture does; it starts fully
  // transparent.
  puzzle.shadow = Object::Create("shadow").Add<SpriteRenderer>(level.shadow, kShadowOrder);
  puzzle.shadow->color.a = 0;
  puzzle.Reset();

  picture.Add<PolygonCollider>(level.outline);
  picture.Add<JumpOnTap>().puzzlesController = puzzle;
  game.puzzlesController = puzzle;
  game.puzzlesCount = int(level.pieces.size());
}

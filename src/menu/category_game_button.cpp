/*
 * Finds a card's parts and neighbours and adds its movements to a sequence that the caller owns.
 * The references must be set before neighbours or animations are asked for.
 */
#include "menu/category_game_button.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kStartScale = 1.25f;
constexpr float kSeconds = 1;
// Just short of half a turn, so that the shortest way round has a direction.
constexpr float kTitleTurn = -179.99f;
// Stays below half a turn for the same reason; a rotateSign of 1 or -1 selects the direction.
constexpr float kCharacterTurn = 179;

}  // namespace

void CategoryGameButton::Created() { GetObject().SetScale(kStartScale); }

// Relies on the order of children: the title is child 1 and its image sits on the title's child 0.
// The skeletonPivotTransform is not filled here and has to be set separately.
void CategoryGameButton::FillFromHierarchy() {
  thisTransform = GetObject().Rect();
  Object& title = GetObject().Child(1);
  textTransform = title.Rect();
  textImage = title.Child(0).Find<Image>();
}

Ref<CategoryGameButton> CategoryGameButton::Neighbour(Ref<CategoryGameButton>& cached, int step) {
  if (cached) return cached;
  const Object& self = thisTransform->GetObject();
  const int count = self.Parent()->ChildCount();
  // Adding count keeps the remainder from going negative: with four siblings, index 0 and step -1
  // give 3 % 4 = 3, the last one.
  return cached = self.Parent()->Child((self.SiblingIndex() + step + count) % count).Find<CategoryGameButton>();
}

void CategoryGameButton::ClickAnimation(float position, const Sequence& sequence) {
  // Append starts a new step in the sequence, and the title's turn joins it to run at the same
  // time.
  sequence.Append(tween::LocalMove(GetObject(), kVertical, position, kSeconds).Relative().Ease(InBack));
  sequence.Join(tween::LocalRotate(textTransform->GetObject(), kTitleTurn, kSeconds).Ease(InOutBack));
}

void CategoryGameButton::HideNeighborButton(float position, float rotateSign, const Sequence& sequence) {
  sequence.Join(tween::LocalMove(thisTransform->GetObject(), kHorizontal, position, kSeconds).Relative().Ease(InBack));
  sequence.Join(tween::LocalRotate(skeletonPivotTransform, kCharacterTurn * rotateSign, kSeconds).Ease(InBack));
}

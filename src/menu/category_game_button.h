#pragma once

#include "engine/render/image.h"
#include "engine/tween/tween.h"

// Marks the card of a menu item as the thing to tap. Its second child is the title.
class CategoryGameButton : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> thisTransform;
  engine::Ref<engine::Object> skeletonPivotTransform;
  engine::Ref<engine::RectTransform> textTransform;
  engine::Ref<engine::Image> textImage;
  engine::Event<CategoryGameButton&> OnClick;

  // Takes `thisTransform`, `textTransform` and `textImage` from the card.
  void FillFromHierarchy();

  // The buttons among its siblings, wrapping around, as they stood when first asked for.
  engine::Ref<CategoryGameButton> leftCategoryItem() { return Neighbour(_left, -1); }
  engine::Ref<CategoryGameButton> rightCategoryItem() { return Neighbour(_right, 1); }

  void OpenCategoryGames() { OnClick(*this); }
  // These add a second of motion to the sequence; `position` is how far the button moves.
  void ClickAnimation(float position, const engine::Sequence& sequence);
  void HideNeighborButton(float position, float rotateSign, const engine::Sequence& sequence);

 protected:
  void Created() override;

 private:
  engine::Ref<CategoryGameButton> Neighbour(engine::Ref<CategoryGameButton>& cached, int step);

  engine::Ref<CategoryGameButton> _left;
  engine::Ref<CategoryGameButton> _right;
};

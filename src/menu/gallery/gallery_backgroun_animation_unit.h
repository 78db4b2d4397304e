#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

// The scenery of one gallery page: four corner pieces that swing into view and a ground that rises. Its object carries
// a canvas group at opacity 0, which it raises a second after it is switched on.
class GalleryBackgrounAnimationUnit : public engine::Component {
 public:
  engine::Ref<engine::Object> down;
  engine::Ref<engine::Object> downLeft;
  engine::Ref<engine::Object> downRight;
  engine::Ref<engine::Object> leftUp;
  engine::Ref<engine::Object> rightUp;

  // 0 and below is yet to enter, 0.5 is fully shown, 1 and above has left.
  void SetAnimationPosition(float timePosition) { _forwardSequence.Goto(timePosition); }
  engine::Task PlayShowAnimation();
  engine::Task PlayHideAnimation();

 protected:
  void Created() override;
  void Enabled() override { StartRoutine(ShowBackground()); }

 private:
  struct Corner {
    engine::Ref<engine::Object> piece;
    float entryDegrees;
    float exitDegrees;
  };

  std::array<Corner, 4> Corners() const;
  void SetUp();
  void InitializeShowAnimation();
  void BuildForwardSequence();
  engine::Task ShowBackground();

  engine::Sequence _forwardSequence;
  engine::Sequence _showAnimation;
  engine::Vec2 _originalDownPosition{};
};

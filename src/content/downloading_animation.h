#pragma once

#include <vector>

#include "engine/core/object.h"

// A strip of arrows that falls without end: an arrow that reaches the zone below is put back on top.
class DownloadingAnimation : public engine::Component {
 public:
  static constexpr engine::Vec2 kContentRest{0, 95.34998f};
  static constexpr float kArrowHeight = 70;

  // The arrows' parent.
  engine::Ref<engine::Object> contentRectTransform;
  // Lowest first; each has a UI rectangle and a box collider.
  std::vector<engine::Ref<engine::Object>> images;
  // The zone, which carries a TriggerChanger.
  engine::Ref<engine::Object> collider;

  void MoveContentToDefault();
  // Gives the arrows their first places in the strip.
  void LineUpArrows();
  void KillMotion();

 protected:
  void Enabled() override;
  void Update() override { MoveAnimation(); }

 private:
  void MoveAnimation();
  void MoveContent(engine::Vec2 position);
  void RecycleLowestArrow();
};

#pragma once

#include "engine/input/events.h"

namespace engine {

// Moves `content` within a viewport by drag and wheel. It needs a graphic to be pressed on, which may be clear, and a
// RectMask to clip. A drag along an axis that it does not scroll goes to the next drag handler above it.
class ScrollRect : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  // A child of the viewport. When it is the smaller of the two, its pivot tells where it rests.
  Ref<RectTransform> content;
  // By default its own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  // Lets the content be pulled past its ends, from where it springs back.
  bool elastic = true;
  bool inertia = true;
  // The share of its speed that a fling keeps after one second.
  float decelerationRate = 0.135f;
  // Canvas units per notch of the wheel.
  float scrollSensitivity = 100;

  // 0 shows the left or the bottom end of the content, 1 the right or the top.
  void SetNormalizedPosition(Axis axis, float position);
  void StopMovement() { _velocity = {}; }

  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void Disabled() override;

 private:
  RectTransform& Viewport() const { return viewport ? *viewport : GetObject().Rect(); }
  bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  Vec2 ToViewport(Vec2 screenPoint) const;
  // The anchored positions of the content at which it leaves no gap at either end.
  Rect Range() const;
  // Along the axes that it scrolls.
  void MoveTo(Vec2 position);
  void Coast(Axis axis, const Rect& range, float seconds);

  Ref<PointerEvent> _dragger;
  // From the dragging pointer to the content.
  Vec2 _grip{};
  Vec2 _previousPosition{};
  Vec2 _velocity{};
};

}  // namespace engine

/*
 * Rearranges the canvas, callout, footer and columns for the current screen shape. CanvasAdjuster
 * sets the scale on which the gaps of the others are measured; those three turn their
 * AdaptiveLayoutGroup and then fit alignment, padding or child order to it. In the callout and the
 * footer both branches write the same fields, so a turn back replaces the stacked values.
 */
#include "parents/layout/section_adjusters.h"

#include "engine/render/canvas.h"
#include "toolkit/adaptive_layout_group.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using namespace engine;
using VTToolkitUIElements::UIKit::AdaptiveLayoutGroup;

using enum ChildAlignment;

// Match 0 scales by width and 1 by height. A 2400 by 1080 phone in landscape is scaled by 2400 /
// 1440, which gives a canvas of 1440 by 648 units.
void CanvasAdjuster::UpdateLayout() {
  auto& scaler = GetObject().Get<CanvasScaler>();
  scaler.matchWidthOrHeight = IsHorizontalPhone() ? 0 : 1;
  scaler.referenceResolution = IsHorizontal() ? Vec2(1440, 1080) : Vec2(1080, 1440);
}

void CalloutAdjuster::UpdateLayout() {
  constexpr float kStackedGap = 16;
  const bool stacked = IsVerticalPhone();
  GetObject().Get<AdaptiveLayoutGroup>().SetIsVertical(stacked);
  _rightContainer->childAlignment = stacked ? MiddleCenter : MiddleRight;
  _rightContainer->padding.top = stacked ? kStackedGap : 0;
  _leftContainer->childAlignment = stacked ? MiddleCenter : MiddleLeft;
  _leftHeading->childAlignment = _leftParagraph->childAlignment = stacked ? UpperCenter : UpperLeft;
}

void FooterAdjuster::UpdateLayout() {
  constexpr float kStackedGap = 40;
  const bool stacked = IsVerticalPhone();
  GetObject().Get<AdaptiveLayoutGroup>().SetIsVertical(stacked);
  _rightContainer->childAlignment = stacked ? MiddleCenter : MiddleRight;
  _leftContainer->padding.bottom = stacked ? kStackedGap : 0;
  _leftContainer->childAlignment = stacked ? MiddleCenter : MiddleLeft;
}

void ColumnAdjuster::UpdateLayout() {
  constexpr float kStackedMargin = 60, kMargin = 32, kStackedGap = 32, kGap = 21;
  const bool stacked = IsVerticalPhone();
  auto& group = GetObject().Get<AdaptiveLayoutGroup>();
  group.SetIsVertical(stacked);
  group.padding.bottom = stacked ? kStackedMargin : kMargin;
  (stacked ? _topContainer : _leftContainer)->SetSiblingIndex(0);
  (stacked ? _bottomContainer : _rightContainer)->SetSiblingIndex(GetObject().ChildCount());

  // Stacking replaces the whole padding, which also clears the 21 left at one side by the
  // landscape layout. That gap goes on the side facing the other column: left if this container is
  // the right one.
  Edges& padding = _bottomContainer->Get<LayoutGroup>().padding;
  if (stacked) {
    padding = {.top = kStackedGap};
  } else {
    (_bottomContainer == _rightContainer ? padding.left : padding.right) = kGap;
  }
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents

#include "scenes/shelf/shelf_button.h"

#include "engine/ui/button.h"
#include "scenes/kit/pictures.h"
#include "shelf/shelf_canvas_controller.h"

using namespace engine;

namespace {

constexpr Vec2 kFoot{130, 0};
// From the edge of the screen up to the tip of the badge.
constexpr Vec2 kSize{260, 280};
constexpr Vec2 kFrameCentre{0, 140};
constexpr float kFrameSize = 230;
constexpr float kIconSize = 174;
constexpr float kBadgeSize = 90;

Image& AddFramedIcon(Object& button) {
  Image& frame = AddImage(button, "frame", "ui/shelf-frame");
  frame.GetObject().Rect().Place(kBottom, kFrameCentre, Vec2(kFrameSize));
  Image& icon = AddImage(frame.GetObject(), "icon", "ui/shelf-icon");
  icon.GetObject().Rect().Place(kCenter, {0, 2.5f}, Vec2(kIconSize));
  icon.preserveAspect = true;
  icon.corners = CornerRadii::All(38);
  return icon;
}

// The picture sits at the top of a rectangle as high as the button, since that is how far the button sinks to hide.
Image& AddBadge(Object& button) {
  Image& badge = AddImage(button, "badge", "ui/shelf-badge");
  badge.GetObject().Rect().Place(kTopRight, {10, 0}, {kBadgeSize, kSize.y}).Pivot(kTopRight);
  badge.preserveAspect = true;
  return badge;
}

}  // namespace

void AddShelfButton(Object& canvas) {
  Object& holder = canvas.AddChild("shelf");
  holder.Rect().Place(kBottomLeft, kFoot, {});
  Object& object = holder.AddChild("shelf-button");
  object.Rect().Place(kBottom, {0, -kSize.y}, kSize).Pivot(kBottom);
  object.Add<Image>(kClear);

  auto& controller = holder.Add<ShelfCanvasController>();
  controller.shelfButtonRectTransform = object.Rect();
  controller.image = AddFramedIcon(object);
  controller.badge = AddBadge(object);

  auto& button = object.Add<Button>();
  button.targetGraphic = controller.image;
  button.pressedScale = 0.93f;
  button.onClick.Add(controller, &ShelfCanvasController::OnShelfButtonPressed);
}

/*
 * Makes buttons out of pictures. The public functions differ in the face they create and where
 * they put it; MakeButton then lets that face take presses and adds the Button to the same object.
 */
#include "scenes/kit/buttons.h"

#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 0.93f;
constexpr Vec2 kBackButtonPlace{105, -105};
// Of the button's height.
constexpr float kLabelShare = 0.38f;
// Of the label's full size, not of the button's height.
constexpr float kLeastLabelShare = 0.5f;

Button& MakeButton(Image& face) {
  face.raycastTarget = true;
  auto& button = face.GetObject().Add<Button>();
  button.pressedScale = kPressedScale;
  return button;
}

}  // namespace

Button& AddButton(Object& parent, std::string name, std::string_view picture) {
  return MakeButton(AddImage(parent, std::move(name), picture));
}

Button& AddTextButton(Object& parent, std::string name, std::string text, Vec2 size) {
  // A radius of half the height makes the ends round. At a height of 120 that is 60, with a label
  // of 45.6 that may shrink to half.
  Image& pill = AddBlock(parent, std::move(name), kAccent, size.y / 2);
  pill.GetObject().Rect().Place(kCenter, {}, size);
  Text& label =
      ShrinkToFit(AddLabel(pill.GetObject(), "label", std::move(text), size.y * kLabelShare, kWhite), kLeastLabelShare);
  label.GetObject().Rect().Stretch({size.y / 4, size.y / 4, size.y / 10, size.y / 10});
  return MakeButton(pill);
}

Button& AddBackButton(Object& canvas) {
  Button& button = AddButton(canvas, "back", "ui/back");
  RectTransform& rect = button.GetObject().Rect();
  rect.Place(kTopLeft, kBackButtonPlace, rect.sizeDelta);
  return button;
}

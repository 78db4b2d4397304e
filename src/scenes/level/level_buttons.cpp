#include "scenes/level/level_buttons.h"

#include "gameplay/back_button.h"
#include "gameplay/final_popup_controller.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/stage.h"

using namespace engine;

namespace {

// Above the pieces, however often they have been picked up.
constexpr int kButtonsOrder = 5000;

// Each popup button stands on an arm that turns about a point below the screen. It swings in from the outside, so that
// it never passes over the picture.
constexpr float kArmLength = 400;
constexpr Vec2 kArmFoot{190, -150};
constexpr float kArmAnchorSpread = 0.25f;
constexpr float kHiddenDegrees = 100;

// `side` is -1 for the left and 1 for the right.
Button& AddSwingingButton(Object& popup, const std::string& name, float side) {
  Object& pivot = popup.AddChild(name + "-pivot");
  pivot.Rect().Place({0.5f + side * kArmAnchorSpread, 0}, {side * kArmFoot.x, kArmFoot.y}, {});
  pivot.localRotation = -side * kHiddenDegrees;
  Button& button = AddButton(pivot, name, "ui/" + name);
  button.GetObject().Rect().anchoredPosition = {0, kArmLength};
  return button;
}

}  // namespace

void BuildLevelBackButton() {
  Object& canvas = Object::Create("buttons");
  MakeCanvas(canvas, kButtonsOrder);
  KeepWidth(canvas, kButtonsWidth);
  Button& button = AddBackButton(canvas);
  Object& object = button.GetObject();
  button.onClick.Add(object.Add<BackButtonScript>(), &BackButtonScript::BackButtonClick);
  object.Add<EscapeFunctionGame>();
}

void BuildFinalPopup() {
  Object& object = Object::Create("final-popup");
  MakeCanvas(object, kButtonsOrder);
  // In a narrow window the buttons shrink with the picture, and so stay on screen.
  KeepWidth(object, kLandscapeWidth);
  auto& popup = object.Add<FinalPopupController>();
  popup.replayButton = AddSwingingButton(object, "replay", -1);
  popup.replayButtonPivot = popup.replayButton->GetObject().Parent();
  popup.nextButton = AddSwingingButton(object, "next", 1);
  popup.nextButtonPivot = popup.nextButton->GetObject().Parent();
}

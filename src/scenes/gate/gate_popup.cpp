/*
 * Puts together the popup that asks for the answer to a sum: a dimming layer, a panel, a row of
 * digits and ten keys. Each helper adds one part to the popup, and AddParentalGate stores the
 * parts in the fields of ParentalGateMath. No button gets a handler here; the gate is only given
 * the buttons. The whole starts hidden, with the canvas group's alpha at 0.
 */
#include "scenes/gate/gate_popup.h"

#include "engine/ui/layout_group.h"
#include "gate/button_controller.h"
#include "gate/parental_gate_math.h"
#include "gate/paretal_gate_title.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"

using namespace engine;
using namespace ParentalGateMathUtils;

namespace {

// Above the menu and its buttons, below the scene transition.
constexpr int kGateOrder = 6000;
constexpr Vec2 kPopupSize{870, 770};
constexpr float kKeyPitch = 154;
constexpr int kKeysPerRow = 5;
constexpr Color kPanel = Color::Hex(0x5b45c9);
constexpr Color kSlate = Color::Hex(0x3f2f99);
constexpr float kTitleSize = 60;
// A long question rather takes two lines than gets small.
constexpr float kLeastTitleShare = 0.6f;

void AddPanel(Object& popup) {
  Image& rim = AddBlock(popup, "rim", kWhite, 72);
  // Presses that miss the keys stop here. Otherwise they would go through to the layer behind the
  // popup, which is itself a button.
  rim.raycastTarget = true;
  // The radius of 60 is the rim's 72 less the inset of 12, which keeps the rim equally wide around
  // the corners.
  AddBlock(popup, "panel", kPanel, 60).GetObject().Rect().Stretch(Edges::All(12));
  AddBlock(popup, "slate", kSlate, 40).GetObject().Rect().Place(kCenter, {0, 100}, {756, 180});

  Text& title = ShrinkToFit(AddLabel(popup, "title", "", kTitleSize, kWhite), kLeastTitleShare);
  title.GetObject().Rect().Place(kCenter, {0, 282}, {660, 130});
  auto& language = title.GetObject().Add<ParetalGateTitle>();
  language.fontGeneral = title.font;
  language.fontThai = {title.font.weight, Typeface::LoopedThai};
}

MathController& AddSum(Object& popup) {
  Object& row = popup.AddChild("sum");
  row.Rect().Place(kCenter, {-58, 104}, {600, 110});
  auto& layout = row.Add<HorizontalLayoutGroup>();
  layout.childAlignment = ChildAlignment::MiddleCenter;
  // The layout places the pictures but leaves their sizes alone.
  layout.childControlWidth = layout.childControlHeight = false;

  auto& sum = row.Add<MathController>();
  for (size_t digit = 0; digit < sum.numbersSprite.size(); ++digit) {
    sum.numbersSprite[digit] = Sprite::Load("ui/digit-" + std::to_string(digit));
  }
  // The row shows its children in the order they are added, so each sign goes in just before the
  // place it precedes. mathProblemImage gets signs and digits in that order, while numbersImage
  // gets the digits alone, indexed by place.
  for (int place = 0; place < MathController::kPlaceCount; ++place) {
    if (place == MathController::kRightTens) sum.mathProblemImage.emplace_back(AddImage(row, "plus", "ui/plus"));
    if (place == MathController::kFirstAnswer) sum.mathProblemImage.emplace_back(AddImage(row, "equals", "ui/equals"));
    const bool isAnswer = place >= MathController::kFirstAnswer;
    Image& digit =
        AddImage(row, "place-" + std::to_string(place), "ui/digit-0", isAnswer ? Color::Hex(0xffd84d) : kWhite);
    if (isAnswer) AddImage(digit.GetObject(), "cursor", "ui/cursor").GetObject().At({0, -64});
    sum.mathProblemImage.emplace_back(digit);
    sum.numbersImage[size_t(place)] = digit;
  }
  return sum;
}

// 1 to 5 above 6 to 9 and 0.
Button& AddKey(Object& popup, int digit) {
  // Maps 1 to 9 onto places 0 to 8, and 0 onto place 9.
  const int place = (digit + 9) % 10;
  const int row = place / kKeysPerRow;
  Button& key = AddButton(popup, std::to_string(digit), "ui/key");
  // Half of kKeysPerRow is cut to 2, which centres a row of five; an even count would sit off
  // centre. Digit 7 has place 6, so row 1 and column 1: one pitch left and one down from {0,
  // -100}, at {-154, -254}.
  Object& object = key.GetObject().At(Vec2(0, -100) + Vec2(place % kKeysPerRow - kKeysPerRow / 2, -row) * kKeyPitch);
  Text& label = AddLabel(object, "label", std::to_string(digit), 80, kWhite);
  label.GetObject().Rect().Stretch({.bottom = 10});
  object.Add<ButtonController>().text = label;
  return key;
}

EngineUtils::CommonAudioClips GateSounds() {
  return {.clickClip = AudioClip::Load("sounds/click"),
          .parentalGateNumberClickClip = AudioClip::Load("sounds/gate-key"),
          .parentalGateRightClip = AudioClip::Load("sounds/gate-right"),
          .parentalGateWrongClip = AudioClip::Load("sounds/gate-wrong"),
          .getClip = AudioClip::Load("sounds/gate-clear")};
}

}  // namespace

void AddParentalGate() {
  Object& root = Object::Create("Parental Gate");
  MakeCanvas(root, kGateOrder, RenderMode::ScreenSpaceOverlay);
  auto& gate = root.Add<ParentalGateMath>();
  gate.canvasScaler = root.Get<CanvasScaler>();
  gate.canvasGroup = root.Add<CanvasGroup>();
  gate.canvasGroup->alpha = 0;
  gate.commonAudioClips = GateSounds();

  // Added before the popup, so that it lies behind it.
  Image& layer = AddBlock(root, "gate-layer", Color::Hex(0x1d1447, 0.6f));
  layer.raycastTarget = true;
  gate.layerCloseButton = layer.GetObject().Add<Button>();
  // White leaves the colour as it is, so that the whole screen does not flash at a press.
  gate.layerCloseButton->pressedTint = kWhite;

  Object& popup = root.AddChild("popup");
  popup.Rect().sizeDelta = kPopupSize;
  popup.Add<CanvasGroup>();
  gate.popupTransform = popup;
  AddPanel(popup);
  gate.mathController = AddSum(popup);
  // Added in the order of the digits, so the index in numberButtons is the digit itself.
  for (int digit = 0; digit < 10; ++digit) gate.numberButtons.emplace_back(AddKey(popup, digit));
  gate.clearAnswerButton = AddButton(popup, "gate-clear", "ui/clear-key");
  gate.clearAnswerButton->GetObject().At({298, 98});
  // Undoes the shrinking that AddButton sets up.
  gate.clearAnswerButton->pressedScale = 1;
  gate.closeButton = AddButton(popup, "gate-close", "ui/close");
  // Seen from the middle, the popup's upper right corner is at {435, 385}; 34 less both ways gives
  // {401, 351}.
  gate.closeButton->GetObject().At(kPopupSize / 2.f - 34.f);
}

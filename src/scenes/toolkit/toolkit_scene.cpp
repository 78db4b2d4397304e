/*
 * Builds the toolkit scene: a header with a way back to the main menu, and a grid of cards, each
 * filled by one exhibit function. The table of captions and functions drives the grid, so its
 * order is the order on screen. The exhibits call back into the helpers defined here for their
 * buttons, readouts and icons, which keeps the cards alike.
 */
#include "scenes/toolkit/toolkit_scene.h"

#include "engine/ui/layout_group.h"
#include "scenes/kit/stage.h"
#include "scenes/toolkit/exhibits.h"
#include "shell/scene_switcher.h"
#include "toolkit/aspect_adapters.h"
#include "toolkit/big_file_transfer.h"
#include "toolkit/down_up_scaler.h"

using namespace engine;
using namespace exhibits;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine;

namespace {

// Centres the exhibit between caption and button. In a card 228 high, an icon of 84 runs from -28
// to 56, the button below ends at -36 and the caption above begins at 66.
constexpr float kShowcaseY = 14;
// The grid at its largest, with a margin: an upright window shrinks the canvas to keep it whole.
constexpr float kCanvasWidth = 1440;

// A new exhibit needs a line here and a function that takes the card. The caption also names the
// card's object.
constexpr struct {
  const char* caption;
  void (*fill)(Object& card);
} kCards[] = {
    {"Pulse", AddPulse},     {"Mover", AddMover},       {"Popup", AddPopup},
    {"Curtain", AddCurtain}, {"Checkbox", AddCheckbox}, {"Shared event", AddCounter},
    {"Loader", AddLoader},   {"Link", AddLink},         {"Proportions", AddProportions},
    {"Arrows", AddArrows},   {"Layers", AddLayers},     {"Meters", AddMeters},
};

void AddCards(Object& canvas) {
  Object& cards = canvas.AddChild("cards");
  // Holds twelve cards in rows of four: 4 * 288 + 3 * 16 = 1200 across and 3 * 228 + 2 * 16 = 716
  // down. A thirteenth card would start a fourth row, which needs 960.
  cards.Rect().Place(kCenter, {0, -65}, {1200, 720});
  auto& grid = cards.Add<GridLayoutGroup>();
  grid.cellSize = {288, 228};
  grid.spacing = {16, 16};
  grid.fixedColumnCount = 4;
  cards.Add<UIChanger>().scrollView = cards;
  for (const auto& [caption, fill] : kCards) {
    Object& card = AddBlock(cards, caption, kWhite, 28).GetObject();
    AddLabel(card, "caption", caption, 26, kAccent).GetObject().Rect().Place(kTop, {0, -28}, {260, 40});
    // The exhibit is filled in last, when the card already has its place below the canvas;
    // AddProportions searches upwards for that canvas.
    fill(card);
  }
}

void AddHeader(Object& canvas) {
  AddLabel(canvas, "title", "Toolkit", 64, kInk).GetObject().Rect().Place(kTop, {0, -90}, {600, 100});
  Button& back = AddBackButton(canvas);
  back.GetObject().Add<BackButtonScaler>();
  auto& switcher = canvas.Add<SceneSwitcher>();
  back.onClick.Add(switcher, [&switcher] { switcher.GoToScene("MainMenu"); });
}

}  // namespace

Button& exhibits::AddAction(Object& card, const std::string& label) {
  constexpr Vec2 kSize{220, 64};
  Button& button = AddTextButton(card, label, label, kSize);
  button.GetObject().Rect().Place(kBottom, {0, 46}, kSize);
  // A scale of 1 leaves the button's own press without effect, so that the DownUpScaler alone
  // changes its size.
  button.pressedScale = 1;
  button.GetObject().Add<DownUpScaler>();
  return button;
}

Text& exhibits::AddReadout(Object& card, std::string name, std::string text) {
  Text& readout = AddLabel(card, std::move(name), std::move(text), 30, kInk);
  readout.GetObject().Rect().Place(kCenter, {0, kShowcaseY}, {260, 80});
  return readout;
}

Image& exhibits::AddIcon(Object& card, std::string name, std::string_view picture, float x) {
  Image& icon = AddImage(card, std::move(name), picture);
  icon.GetObject().Rect().Place(kCenter, {x, kShowcaseY}, {84, 84});
  return icon;
}

void BuildToolkitScene() {
  AddCamera(kPale);
  AddEventSystem();
  Object::Create("Files").Add<EngineUtils::BigFileTransfer>();
  Object& canvas = Object::Create("Canvas");
  MakeCanvas(canvas);
  KeepWidth(canvas, kCanvasWidth);
  AddHeader(canvas);
  AddCards(canvas);
}

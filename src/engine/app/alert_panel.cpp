/*
 * Builds an alert as a canvas of its own: a half-transparent black layer and on it a white panel
 * with title, message and a row of buttons. Open assembles it and returns the component that
 * remembers the buttons; ButtonAt turns a point on the screen into the index of one of them.
 * Neither runs a button's callback or closes the panel, so acting on the index is left to the
 * caller.
 */
#include "engine/app/alert_panel.h"

#include <limits>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace engine {
namespace {

constexpr Vec2 kPanelSize{960, 560};
constexpr Vec2 kButtonSize{400, 124};
// Leaves a gap of 40 between buttons 400 wide. Two of them span 440 + 400 = 840, the width of the
// title and the message.
constexpr float kButtonPitch = 440;
constexpr Color kInk = Color::Hex(0x3b3566);
constexpr Color kAccent = Color::Hex(0x6c55e0);
constexpr Color kPale = Color::Hex(0xeeebfb);

Object& AddBox(Object& parent, std::string name, Vec2 position, Vec2 size) {
  Object& box = parent.AddChild(std::move(name));
  box.Rect().Place(kCenter, position, size);
  return box;
}

void Fill(Object& box, Color color, float radius) { box.Add<Image>(color).corners = CornerRadii::All(radius); }

// The size is an upper bound, from which autoSize may go down to fit the box. With richText off,
// markup in the words shows as plain characters.
void Write(Object& box, const std::string& words, float size, FontWeight weight, Color color) {
  auto& text = box.Add<Text>();
  text.text = words;
  text.richText = false;
  text.autoSize = true;
  text.fontSizeMax = size;
  text.font.weight = weight;
  text.color = color;
}

// Buttons are centred as a row: of two, index 0 stands at 0.5 * 440 = 220 and index 1 at -220,
// while a single one stands at 0. The index must be within alert.buttons. The first button gets
// the accent colour with white words, the others the pale one with dark words.
Object& AddButton(Object& panel, const Alert& alert, size_t index) {
  // The positive button comes first and stands on the right.
  const float x = (float(alert.buttons.size() - 1) / 2 - float(index)) * kButtonPitch;
  Object& button = AddBox(panel, "alert-button", {x, -170}, kButtonSize);
  // A radius of half the height gives the button fully round ends.
  Fill(button, index == 0 ? kAccent : kPale, kButtonSize.y / 2);
  Write(AddBox(button, "label", {}, kButtonSize - Vec2(60, 24)), alert.buttons[index].label, 46, FontWeight::ExtraBold,
        index == 0 ? kWhite : kInk);
  return button;
}

Object& AddCanvas(Object& parent) {
  Object& root = parent.AddChild("[Alert]");
  auto& scaler = root.Add<CanvasScaler>();
  scaler.referenceResolution = {1080, 1080};
  scaler.matchMode = CanvasScaler::MatchMode::Expand;
  auto& canvas = root.Add<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceOverlay;
  // The highest possible order, so that no other canvas can ask for a higher one.
  canvas.sortingOrder = std::numeric_limits<int>::max();
  root.Add<Image>(kBlack.WithAlpha(0.5f));
  return root;
}

}  // namespace

AlertPanel& AlertPanel::Open(const Alert& alert) {
  Object& opened = Instantiate([&](Object& parent) -> Object& {
    Object& root = AddCanvas(parent);
    Object& panel = AddBox(root, "panel", {}, kPanelSize);
    Fill(panel, kWhite, 56);
    Write(AddBox(panel, "title", {0, 180}, {840, 110}), alert.title, 62, FontWeight::Black, kInk);
    Write(AddBox(panel, "message", {0, 20}, {840, 200}), alert.message, 46, FontWeight::SemiBold, kInk);
    auto& buttons = root.Add<AlertPanel>()._buttons;
    // Added in the alert's order, so that an index into _buttons is also one into alert.buttons.
    for (size_t i = 0; i < alert.buttons.size(); ++i) buttons.emplace_back(AddButton(panel, alert, i));
    return root;
  });
  opened.KeepAcrossScenes();
  return opened.Get<AlertPanel>();
}

// The buttons' rectangles are in world space, so the point goes through the main camera first.
// Whole rectangles count, including the corners outside the rounded shape; a point beside the
// buttons gives nullopt.
std::optional<int> AlertPanel::ButtonAt(Vec2 screenPoint) const {
  for (size_t i = 0; i < _buttons.size(); ++i) {
    if (_buttons[i]->Rect().WorldRect().Contains(Camera::Main().ScreenToWorld(screenPoint))) return int(i);
  }
  return std::nullopt;
}

}  // namespace engine

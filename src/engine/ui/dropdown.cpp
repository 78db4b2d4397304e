/*
 * Shows a list of options in a popup that is built anew at each opening and destroyed at closing.
 * Show makes the popup with its blocker, then the list, then one row per option. A row's click
 * closes the popup and passes its index to SetValue, which updates the caption and raises the
 * event. Whether the dropdown is open is read from the popup reference alone.
 */
#include "engine/ui/dropdown.h"

#include "engine/input/raycasters.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

constexpr int kAboveEverything = 30000;
// In canvas units: enough to cover the screen from anywhere on it.
constexpr float kBlockerReach = 20000;
constexpr float kRowMargin = 16;
constexpr Color kShade = kBlack.WithAlpha(0.15f);

}  // namespace

void Dropdown::ClearOptions() {
  // The rows of an open popup belong to the old options, so it closes first. The value returns to
  // 0 without raising onValueChanged.
  Hide();
  _options.clear();
  _value = 0;
  RefreshCaption();
}

void Dropdown::AddOption(std::string text) {
  _options.push_back(std::move(text));
  RefreshCaption();
}

void Dropdown::SetValue(int index) {
  if (_options.empty()) return;
  index = std::clamp(index, 0, int(_options.size()) - 1);
  // Choosing the current option again raises nothing.
  if (std::exchange(_value, index) == index) return;
  RefreshCaption();
  onValueChanged(index);
}

void Dropdown::RefreshCaption() {
  if (captionText) captionText->text = _options.empty() ? "" : _options[size_t(_value)];
}

void Dropdown::Show() {
  // A second call while it is open does nothing, so there is one popup at most.
  if (_popup || _options.empty()) return;
  _popup = AddPopup();
  Object& list = AddList();
  Object& rows = list.AddChild("rows");
  const Vec2 size = GetObject().Rect().Size() * Vec2(1, _options.size());
  for (int index = 0; index < int(_options.size()); ++index) AddRow(rows, index);

  auto& scroll = list.Add<ScrollRect>();
  scroll.content = rows.Rect().Pivot(kTop).Place(kTop, {}, size);
  // Scrolls to the chosen row: of 5 options the first gives 1, the second 0.75 and the last 0. The
  // lower bound of 1 avoids dividing by zero for a single option.
  scroll.SetNormalizedPosition(kVertical, 1 - float(_value) / std::max(float(_options.size()) - 1, 1.f));
}

void Dropdown::Hide() {
  if (_popup) _popup->SetActive(false).Destroy();
  _popup = nullptr;
}

void Dropdown::Disabled() {
  Button::Disabled();
  Hide();
}

Object& Dropdown::AddPopup() {
  Object& popup = GetObject().AddChild("dropdown-popup");
  popup.Rect().Stretch();
  auto& canvas = popup.Add<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = SortingLayer::Foreground;
  canvas.sortingOrder = kAboveEverything;
  popup.Add<GraphicRaycaster>();

  Object& blocker = popup.AddChild("blocker");
  // Negative insets push the edges outwards, far beyond the dropdown.
  blocker.Rect().Stretch(Edges::All(-kBlockerReach));
  blocker.Add<Image>(kShade);
  blocker.Add<Button>().onClick.Add(*this, &Dropdown::Hide);
  return popup;
}

// It opens towards the side of the screen that has more room.
Object& Dropdown::AddList() {
  const RectTransform& own = GetObject().Rect();
  // Brings the screen into the dropdown's own space, so that the room can be compared with row
  // heights.
  const Rect screen = GetObject().LocalToWorld().Inverse().Bounds(Camera::Main().View());
  const float below = own.LocalRect().min.y - screen.min.y, above = screen.max.y - own.LocalRect().max.y;
  // With rows of 40 and 6.5 visible, 10 options want 260 and 3 options want 120; the roomier side
  // limits both.
  const float height = std::min(own.Height() * std::min(visibleRows, float(_options.size())), std::max(below, above));

  Object& list = _popup->AddChild("list");
  const bool downwards = below >= above;
  list.Rect().Pivot(downwards ? kTop : kBottom).Place(downwards ? kBottom : kTop, {}, {own.Width(), height});
  list.Add<Image>(listColor);
  list.Add<RectMask>();
  return list;
}

void Dropdown::AddRow(Object& rows, int index) {
  const Vec2 size = GetObject().Rect().Size();
  Object& row = rows.AddChild(_options[size_t(index)]);
  // Upwards is positive, so the third row of height 40 lies at -80.
  row.Rect().Pivot(kTop).Place(kTop, {0, -size.y * float(index)}, size);
  row.Add<Image>(index == _value ? chosenColor : listColor);
  row.Add<Button>().onClick.Add(*this, [this, index] {
    // Closed before the value changes, so a listener finds the dropdown shut and may open it
    // again.
    Hide();
    SetValue(index);
  });

  Object& labelObject = row.AddChild("label");
  labelObject.Rect().Stretch({.left = kRowMargin, .right = kRowMargin});
  auto& label = labelObject.Add<Text>();
  // Copies just the format part of the caption; colour and text are set separately.
  if (captionText) static_cast<TextFormat&>(label) = *captionText;
  label.color = captionText ? captionText->color : kBlack;
  label.text = _options[size_t(index)];
}

}  // namespace engine

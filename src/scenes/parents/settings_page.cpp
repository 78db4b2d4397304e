/*
 * Builds the settings page of the parents' area: a column of cards for music, sound effects,
 * notifications and screen orientation, with a footer below. The cards share one frame of badge
 * and label. The page's SettingsController takes the presses of the two switches and of the
 * notification card, and is given the labels and switch buttons. Orientation has a path of its
 * own: button, toggle, shared event, listener, then the stored preference and the screen.
 */
#include "engine/locale/catalogue.h"
#include "parents/pages/page_behaviours.h"
#include "parents/pages/settings_controller.h"
#include "scenes/parents/page_frame.h"
#include "scenes/parents/pages.h"
#include "toolkit/app_player_prefs.h"
#include "toolkit/switcher.h"

namespace parents_ui {

using namespace engine;

using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;
using namespace VantoroUtils::VTToolkitUtilities::ForParents;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage;
using Pages::SettingsController;
using VantoroUtils::VTToolkitUIElements::UIKit::Switcher;
using VantoroUtils::VTToolkitUtilities::AppUtils::Events::GameEventListener;

namespace {

// A switch is built in its on state, so its track is drawn in this colour and kOff is its state
// colour. The orientation buttons go the other way, from kOff to kAccent.
constexpr Color kOn = kGreen;
constexpr Color kOff = Color::Hex(0xc9c5dd);

struct Row {
  Object& card;
  Object& label;
};

// A row's words stay beside its badge, whichever way they read.
void AddRowText(Object& label, std::string name, std::string_view term, const TextStyle& style) {
  // AddText turns alignsToReadingSide on, which would send a right-to-left text to the far end of
  // the wide label column, away from the badge.
  ShrinkToFit(AddText(label, std::move(name), locale::Translate(term), style)).alignsToReadingSide = false;
}

Row AddSettingRow(Object& list, std::string_view term, std::string_view icon, Color color) {
  Object& card = AddCard(list, std::string(term) + "-row").GetObject();
  MakeRow(card, 24, {.left = 28, .right = 28});
  Element(card).minHeight = Element(card).preferredHeight = 124;
  AddBadge(card, icon, color);
  // The label takes the width that the badge and a control added later leave, so the control ends
  // up at the card's far end.
  Object& label = ShareWidth(AddColumn(card, "label"));
  AddRowText(label, "text", term, kRowLabel);
  return {card, label};
}

StateButton& MakeStateButton(Image& face, Color pressedColor) {
  face.raycastTarget = true;
  auto& button = face.GetObject().Add<StateButton>();
  button._stateColor = pressedColor;
  AddClickSound(face.GetObject());
  return button;
}

StateButton& AddSwitch(Object& row, std::string name, Callback<> changed) {
  Image& track = AddBlock(row, std::move(name), kOn, 36);
  Object& object = track.GetObject();
  FixSize(object, {124, 72});
  // A finger needs more room than the track has.
  Image& reach = AddBlock(object, "reach", kClear);
  reach.raycastTarget = true;
  // Grows the reach by 26 on each side: 124 by 72 becomes 176 by 124, just the height of a row, so
  // the reaches of neighbouring rows don't overlap.
  reach.GetObject().Rect().Stretch(Edges::All(-26));

  auto& switcher = object.Add<Switcher>();
  // The knob starts in the on position. Its centre is 26 right of the track's middle at 62, so it
  // covers 58 to 118 and leaves 6 free at the end, as it does above and below.
  switcher._slider = AddBlock(object, "knob", kWhite, 30).GetObject().Rect().Place(kCenter, {26, 0}, {60, 60});
  StateButton& button = MakeStateButton(track, kOff);
  button.onClick.Add(switcher, &Switcher::ChangeState);
  button.onClick.Add(std::move(changed));
  return button;
}

void AddNotificationRow(Object& list, SettingsController& controller) {
  const auto [card, label] = AddSettingRow(list, "notifications", "bell", kOrange);
  AddRowText(label, "hint", "open-settings", kSmallPrint);
  AddIcon(card, "chevron", kAccent).GetObject().localRotation = -90;
  // The card itself becomes the button, so the row can be pressed along its length and not just on
  // the chevron.
  Button& button = MakePressable(card.Get<Image>());
  button.pressedTint = kPaleAccent;
  button.onClick.Add(controller, &SettingsController::OpenSettings);
}

StateButton& AddOrientationButton(OrientationToggleBehaviour& toggle, std::string_view term) {
  Image& face = AddBlock(toggle.GetObject(), std::string(term), kOff, 20);
  Object& object = face.GetObject();
  FixSize(object, {116, 96});
  AddIcon(object, term, kWhite).GetObject().Rect().anchoredPosition.y = 14;
  Text& label = ShrinkToFit(AddLabel(object, "label", locale::Translate(term), 19, kWhite), 0.6f);
  label.GetObject().Rect().Place(kBottom, {0, 20}, {108, 28});
  StateButton& button = MakeStateButton(face, kAccent);
  button.onClick.Add(toggle, [&toggle, &button] { toggle.Toggle(button); });
  return button;
}

// Stores the choice under the Core section and turns the running app at once. The landscape word
// is the toggle's own constant, so both sides use the same value.
void TurnScreen(bool upright) {
  AppPlayerPrefs::SetString(AppSection::Core, AppStorageKey::Orientation,
                            upright ? "vertical" : OrientationToggleBehaviour::kHorizontalValue);
  AutoRotation::Current().orientation = upright ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

void AddOrientationRow(Object& list, SettingsController& controller) {
  const auto [card, label] = AddSettingRow(list, "orientation", "rotate", kAccent);
  controller._orientationLabel = label;
  controller._orientationButtons = card;

  auto& toggle = AddRow(card, "buttons", 10).Add<OrientationToggleBehaviour>();
  toggle._buttonHorizontal = AddOrientationButton(toggle, "landscape");
  toggle._buttonVertical = AddOrientationButton(toggle, "portrait");
  auto& listener = card.Add<GameEventListener>();
  // Toggle and listener must share one event object, or a press would change the buttons without
  // reaching TurnScreen.
  listener._event = toggle._orientationEvent = std::make_shared<GameEvent>();
  // Only the portrait button is asked: pressed means portrait, anything else landscape.
  listener._response.Add(toggle, [&toggle] { TurnScreen(toggle._buttonVertical->IsPressedState()); });
}

}  // namespace

Object& BuildSettingsPage(Object& viewport) {
  Object& page = AddPage(viewport, "settings-page", "settings");
  auto& controller = page.Add<SettingsController>();
  Object& list = AddColumn(page, "rows", 16);

  const Row music = AddSettingRow(list, "music", "music", kPink);
  controller._musicLabel = music.label;
  controller._musicSwitcher =
      AddSwitch(music.card, "music-switch", {controller, &SettingsController::OnMusicSwitchPressed});
  const Row effects = AddSettingRow(list, "sound-effects", "effects", kBlue);
  controller._sfxLabel = effects.label;
  controller._sfxSwitcher =
      AddSwitch(effects.card, "sfx-switch", {controller, &SettingsController::OnSFXSwitchPressed});

  AddNotificationRow(list, controller);
  AddOrientationRow(list, controller);
  AddFooter(page);
  return page;
}

}  // namespace parents_ui

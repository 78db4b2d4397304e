/*
 * Fills the toolkit cards that show controls and data: a checkbox, a counter driven by a shared
 * event, an asset loader and a store link. Each function adds the components to its card and joins
 * them through callbacks, so a press travels from the button to the component and its result ends
 * up in a readout or picture, or outside the game.
 */
#include "engine/core/settings.h"
#include "scenes/toolkit/exhibits.h"
#include "toolkit/checkbox.h"
#include "toolkit/data_loader.h"
#include "toolkit/enable_click_effect.h"
#include "toolkit/game_event.h"
#include "toolkit/open_url.h"
#include "toolkit/variables.h"

using namespace engine;
using namespace VantoroUtils;
using namespace VantoroUtils::VTToolkitUIElements::UIKit;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils;

void exhibits::AddCheckbox(Object& card) {
  Image& box = AddBlock(card, "box", kPale, 24);
  box.GetObject().Rect().Place(kCenter, {0, -16}, {120, 120});
  auto& checkbox = box.GetObject().Add<Checkbox>();
  checkbox._background = box;
  checkbox._color = kPale;
  checkbox._pressedColor = kAccent;

  Image& mark = AddImage(box.GetObject(), "mark", "ui/decline");
  mark.GetObject().Rect().Stretch(Edges::All(14));
  // The StateButton sits on the mark and not on the box, so the mark itself has to receive the
  // touches.
  mark.raycastTarget = true;
  checkbox.StateButton = mark.GetObject().Add<StateButton>();
  checkbox.StateButton->_stateImage = Sprite::Load("ui/accept");
  checkbox.StateButton->onClick.Add(checkbox, &Checkbox::ChangeState);
}

void exhibits::AddCounter(Object& card) {
  Text& readout = AddReadout(card, "count", "0");
  const auto count = std::make_shared<Variables::IntVariable>();
  // Captures the variable by reference, because a shared pointer stored in the variable's own
  // event would keep it alive for good. The listener's response below holds the owning pointer.
  count->OnUpdate.Add(readout, [&readout, &count = *count] { readout.text = std::to_string(count.Value()); });

  auto& listener = card.Add<Events::GameEventListener>();
  listener._event = std::make_shared<Events::GameEvent>();
  listener._response.Add(card, [count] { count->ApplyChange(1); });

  auto& click = card.Add<EnableClickEffect>();
  // The press takes the long way on purpose: button, click effect, shared event, listener, then
  // the variable, whose update rewrites the readout.
  click.OnLick.Add(*listener._event, &Events::GameEvent::Invoke);
  AddAction(card, "Raise").onClick.Add(click, [&click] { click.OnLick(); });
}

void exhibits::AddLoader(Object& card) {
  Text& readout = AddReadout(card, "asset", "Nothing yet");
  auto& loader = card.Add<Storage::DataLoader>();
  loader._assetName = "Sample";
  loader._onLoadSuccess.Add(readout, [&readout](std::shared_ptr<SettingsAsset> asset) { readout.text = asset->name; });
  loader._onLoadFail.Add(readout, [&readout] { readout.text = "Failed"; });
  AddAction(card, "Load").onClick.Add(loader, &Storage::DataLoader::LoadAsset);
}

void exhibits::AddLink(Object& card) {
  auto& opener = card.Add<EngineUtils::OpenUrl>();
  AddAction(card, "Store page").onClick.Add(opener, [&opener] {
    // The address is put together at the press, from the application id that the settings hold by
    // then.
    opener.OnUrlButtonPressed("market://details?id=" + Settings::Current().applicationId);
  });
}

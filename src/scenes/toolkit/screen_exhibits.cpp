/*
 * Fills the toolkit cards that deal with the screen: proportions and window size, arrows with a
 * lasting frame rate meter, sorting layers, and a meter on the card itself. Components that
 * concern one picture go on that picture, while those that watch the window go on the canvas
 * around the cards. The lasting meter gets a canvas of its own, outside the toolkit's.
 */
#include <fmt/core.h>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "scenes/kit/stage.h"
#include "scenes/toolkit/exhibits.h"
#include "toolkit/app_build.h"
#include "toolkit/aspect_adapters.h"
#include "toolkit/dimensions_change_checker.h"
#include "toolkit/extend_button_rich_text.h"
#include "toolkit/fps_meters.h"
#include "toolkit/inline_image.h"
#include "toolkit/relative_streching.h"
#include "toolkit/text_adjuster.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUIElements::UIKit;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine;
using VantoroUtils::VTToolkitUtilities::ScreenUtils::DimensionsChangeChecker;

namespace {

Text& AddFootnote(Object& card, std::string name) {
  Text& note = AddLabel(card, std::move(name), "", 26, exhibits::kInk);
  // The same spot as the button from AddAction, so a card can have a footnote or an action but not
  // both.
  note.GetObject().Rect().Place(kBottom, {0, 46}, {250, 50});
  return note;
}

Object& BuildLastingMeter(Object& parent) {
  Object& root = parent.AddChild("FPSCanvas");
  MakeCanvas(root, 0, RenderMode::ScreenSpaceOverlay);
  Text& rate = AddLabel(root, "rate", "", 32, exhibits::kInk);
  rate.GetObject().Rect().Place(kTopRight, {-120, -40}, {220, 50});
  root.Add<EngineUtils::FpsStats>().fpsText = rate;
  return root;
}

}  // namespace

void exhibits::AddProportions(Object& card) {
  Object& inlined = card.AddChild("inline");
  inlined.Rect().Place(kCenter, {-60, 14}, {84, 10});
  inlined.Add<InlineImage>(Sprite::Load("ui/star"));
  AddIcon(card, "stretched", "ui/star", 60).GetObject().Add<EngineUtils::RelativeStreching>().width = 56;

  // The canvas is what changes size with the window.
  Object& canvas = card.FindInParents<Canvas>()->GetObject();
  Text& size = AddFootnote(card, "window size");
  size.text = "Resize the window";
  // The text is replaced only when the size changes, so the request to resize stays until then.
  canvas.Add<DimensionsChangeChecker>()._onDimensionsChange.Add(
      size, [&size] { size.text = fmt::format("{} x {}", Screen::Width(), Screen::Height()); });
  auto& adjuster = canvas.Add<TextAdjuster>();
  adjuster._textField = size;
  adjuster._alignment = TextAlignment::Left;
}

void exhibits::AddArrows(Object& card) {
  auto& arrows = card.Add<LeftAndRightButtons>();
  arrows.left = AddIcon(card, "left", "ui/arrow-left", -46).GetObject();
  arrows.right = AddIcon(card, "right", "ui/arrow-right", 46).GetObject();

  Button& button = AddAction(card, "Pin the rate");
  button.onClick.Add(card, [] {
    // Keeps a second press from stacking another meter on the first.
    if (!Scenes::Find<EngineUtils::FpsStats>()) Instantiate(BuildLastingMeter);
  });
  button.GetObject().SetScale(0.85f);
  auto& extender = button.GetObject().Add<ExtendButtonRichText>();
  extender.text = button.GetObject().FindInChildren<Text>();
  extender._rectTransform = button.GetObject().Rect();
}

void exhibits::AddLayers(Object& card) {
  // The return type is spelled out because a lambda would otherwise return the object by value,
  // and CanvasToggle below must go on the layer itself.
  const auto addLayer = [&card](const char* picture, float x) -> Object& {
    Object& layer = AddIcon(card, "layer", picture, x).GetObject();
    layer.Add<Canvas>().overrideSorting = true;
    layer.Add<OrderLayerChanger>();
    return layer;
  };
  // The icons are 84 wide and stand 50 apart, so neighbours overlap by 34 and their order can be
  // seen.
  addLayer("ui/accept", -50);
  addLayer("ui/decline", 0);
  // This one gives up its own order, and so always lies lowest.
  addLayer("ui/replay", 50).Add<CanvasToggle>();
  AddFootnote(card, "version").GetObject().Add<AppBuild>();
}

void exhibits::AddMeters(Object& card) {
  auto& meter = AddReadout(card, "fps", "").GetObject().Add<FPSMeter>();
  AddAction(card, "Tap twice").onClick.Add(meter, &FPSMeter::Restart);
}

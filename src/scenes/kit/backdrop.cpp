/*
 * Turns a JSON list into layers of pictures, added in the order of the list. When the list is
 * missing or damaged, that is logged and no layer is added, but AddBackdrop still returns its
 * canvas.
 */
#include "scenes/kit/backdrop.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/store/json.h"
#include "engine/tween/tweens.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"

using namespace engine;

namespace {

Vec2 Pair(const Json& numbers, Vec2 fallback = {}) {
  return {numbers[size_t{0}].AsFloat(fallback.x), numbers[size_t{1}].AsFloat(fallback.y)};
}

void AddLayer(Object& parent, const Json& layer) {
  Image& image = AddImage(parent, layer["name"].AsString(), layer["picture"].AsString());
  Object& object = image.GetObject();
  // A stretched layer ignores pivot, anchor, offset and drift.
  if (layer["stretch"].AsBool()) {
    object.Rect().Stretch();
    return;
  }
  object.Rect().Pivot(Pair(layer["pivot"], kCenter));
  object.Rect().Place(Pair(layer["anchor"], kCenter), Pair(layer["offset"]), image.sprite.Size());
  // The drift is x, y and seconds: [0, 20, 3] moves the layer 20 units up from its place in 3
  // seconds, then back, without end. With no time above 0 it stands still.
  if (const float seconds = layer["drift"][size_t{2}].AsFloat(); seconds > 0) {
    tween::AnchorMove(object, Pair(layer["drift"]), seconds).Relative().Ease(InOutSine).Loops(kEndless, LoopType::Yoyo);
  }
}

}  // namespace

void AddBackdropLayers(Object& parent, std::string_view path) {
  const auto backdrop = Json::Parse(Resources::LoadText(path).value_or(""));
  if (!backdrop) return log::Fault("The backdrop \"{}\" is missing or damaged", path);
  for (const Json& layer : (*backdrop)["layers"].Items()) AddLayer(parent, layer);
}

Object& AddBackdrop(std::string_view path) {
  Object& backdrop = Object::Create("backdrop");
  MakeCanvas(backdrop).sortingLayer = SortingLayer::Background;
  KeepWidth(backdrop, kLandscapeWidth);
  AddBackdropLayers(backdrop, path);
  return backdrop;
}

/*
 * Describes the objects of the top scene as JSON, with their place on the screen and a point where
 * a press would reach them. ReportObjects walks the scene, filters by component and name, and has
 * each match described with the help of one shared HitMap. Positions go from world to screen and
 * are then flipped to count from the top.
 */
#include "driver/object_report.h"

#include "driver/hit_map.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

using namespace engine;

namespace {

// Keeps two decimals: 12.3456 becomes 12.35. Working in double avoids the extra digits a float
// would show.
double Rounded(float pixels) { return std::round(double(pixels) * 100) / 100; }

Json ReportPoint(Vec2 screenPoint) { return Json::Array{Rounded(screenPoint.x), Rounded(FlipY(screenPoint).y)}; }

Json ReportRect(const Object& object) {
  const auto* renderer = object.Find<Renderer>();
  // A renderer with empty bounds says nothing about the object's extent, so the object's own rect
  // is used if it has one.
  if (renderer && renderer->Bounds().Size() == Vec2()) renderer = nullptr;
  if (!renderer && !object.FindRect()) return {};
  const Rect rect =
      Camera::Main().WorldToScreenMatrix().Bounds(renderer ? renderer->Bounds() : object.FindRect()->WorldRect());
  // Flipping swaps the vertical ends, so max comes first to give left, top, right, bottom. On a
  // screen 600 high, 100 to 250 becomes 350 to 500.
  return Json::Array{Rounded(rect.min.x), Rounded(FlipY(rect.max).y), Rounded(rect.max.x), Rounded(FlipY(rect.min).y)};
}

Json ReportSprite(const Object& object) {
  if (const auto* renderer = object.Find<SpriteRenderer>(); renderer && renderer->sprite) return renderer->sprite.name;
  if (const auto* image = object.Find<Image>(); image && image->sprite) return image->sprite.name;
  return {};
}

Json ReportObject(const Object& object, HitMap& hits) {
  Json::Array components;
  for (const auto& component : object.Components()) components.emplace_back(component->TypeName());
  const Vec2 at = Camera::Main().WorldToScreen(object.Position());
  const auto* text = object.Find<Text>();
  // This differs from "at" when something else takes the press there, and is null when no point is
  // found or an alert is showing.
  const std::optional<Vec2> hit = hits.Nearest(object, at);
  return Json::Object{{"name", object.name},
                      {"path", object.Path()},
                      {"components", components},
                      {"at", ReportPoint(at)},
                      {"rect", ReportRect(object)},
                      {"sprite", ReportSprite(object)},
                      {"text", text ? Json(text->text) : Json()},
                      {"hit", hit ? ReportPoint(*hit) : Json()}};
}

}  // namespace

// It is its own inverse, so the same call serves both directions.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

Json ReportObjects(std::string_view component, std::string_view name) {
  const auto isWanted = [&](const auto& candidate) { return candidate->TypeName() == component; };
  Json::Array objects;
  // Made anew for each report, because the scene may have changed, but shared by its objects so
  // that they can reuse one survey of the screen.
  HitMap hits;
  Scenes::Top().Visit(false, [&](Object& object) {
    if (&object == &Scenes::Top() || (!name.empty() && object.name != name)) return;
    if (component.empty() || std::ranges::any_of(object.Components(), isWanted))
      objects.push_back(ReportObject(object, hits));
  });
  return objects;
}

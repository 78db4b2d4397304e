/*
 * Sets the colour, opacity, sorting, size and position of scene objects. Reached collects an
 * object's components of one type, and the colour, opacity and sorting setters write a single
 * field on each of them. The broader setters only call the narrower ones in turn, so a new kind of
 * drawable needs its own setter and a call in SetColor or SetOpacity.
 */
#include "toolkit/scene_object_extension.h"

#include "engine/anim/skeleton_views.h"
#include "engine/render/image.h"
#include "toolkit/screen_utils.h"

using namespace engine;

namespace EngineUtils::CustomSceneObjectExtension {
namespace {

// Without `recursively` the list holds at most one component, the one that Find returns, and it
// may be empty. With it, the object's own may be listed twice if FindAllInChildren also returns
// it. That makes no difference to callers that assign a fixed value, but one that adds or
// multiplies would do so twice.
template <class T>
std::vector<T*> Reached(const Object& obj, bool recursively) {
  std::vector<T*> components = recursively ? obj.FindAllInChildren<T>() : std::vector<T*>();
  // The object's own counts even while the object is inactive.
  if (T* own = obj.Find<T>()) components.push_back(own);
  return components;
}

}  // namespace

// Writes the whole colour, alpha included, so it replaces an opacity set earlier on the same
// components.
void SceneObjectExtension::SetColor(Object& obj, Color color, bool recursively) {
  SetImageColor(obj, color, recursively);
  SetSpriteRendererColor(obj, color, recursively);
  SetSkeletonGraphicColor(obj, color, recursively);
}

void SceneObjectExtension::SetImageColor(Object& obj, Color color, bool recursively) {
  for (Drawable* drawable : Reached<Image>(obj, recursively)) drawable->color = color;
}

void SceneObjectExtension::SetSpriteRendererColor(Object& obj, Color color, bool recursively) {
  for (Drawable* drawable : Reached<SpriteRenderer>(obj, recursively)) drawable->color = color;
}

void SceneObjectExtension::SetSkeletonGraphicColor(Object& obj, Color color, bool recursively) {
  for (Drawable* drawable : Reached<SkeletonGraphic>(obj, recursively)) drawable->color = color;
}

// Reaches one kind more than SetColor does: SkeletonAnimation.
void SceneObjectExtension::SetOpacity(Object& obj, float opacity, bool recursively) {
  SetImageOpacity(obj, opacity, recursively);
  SetSpriteRendererOpacity(obj, opacity, recursively);
  SetSkeletonGraphicOpacity(obj, opacity, recursively);
  SetSkeletonAnimationOpacity(obj, opacity, recursively);
}

// Only the alpha changes, so the tint stays. The value is stored as given, without clamping.
void SceneObjectExtension::SetImageOpacity(Object& obj, float opacity, bool recursively) {
  for (Drawable* drawable : Reached<Image>(obj, recursively)) drawable->color.a = opacity;
}

void SceneObjectExtension::SetSpriteRendererOpacity(Object& obj, float opacity, bool recursively) {
  for (Drawable* drawable : Reached<SpriteRenderer>(obj, recursively)) drawable->color.a = opacity;
}

void SceneObjectExtension::SetSkeletonGraphicOpacity(Object& obj, float opacity, bool recursively) {
  for (Drawable* drawable : Reached<SkeletonGraphic>(obj, recursively)) drawable->color.a = opacity;
}

void SceneObjectExtension::SetSkeletonAnimationOpacity(Object& obj, float opacity, bool recursively) {
  for (Drawable* drawable : Reached<SkeletonAnimation>(obj, recursively)) drawable->color.a = opacity;
}

void SceneObjectExtension::SetSortingLayer(Object& obj, std::string_view layerName, bool recursively) {
  const auto layer = FindSortingLayer(layerName);
  if (!layer) return;
  for (Renderer* renderer : Reached<Renderer>(obj, recursively)) renderer->sortingLayer = *layer;
}

// Everything reached gets the same order, so differences between the parts of a layered object are
// lost.
void SceneObjectExtension::SetOrderInLayer(Object& obj, int zOrder, bool recursively) {
  for (Renderer* renderer : Reached<Renderer>(obj, recursively)) renderer->sortingOrder = zOrder;
}

void SceneObjectExtension::SetSortingLayerAndOrderInLayer(Object& obj, std::string_view layerName, int zOrder,
                                                          bool recursively) {
  // The two steps are independent: with an unknown layer name, the order is still set.
  SetSortingLayer(obj, layerName, recursively);
  SetOrderInLayer(obj, zOrder, recursively);
}

void SceneObjectExtension::SetSize2D(Object& obj, float width, float height) {
  if (RectTransform* rect = obj.FindRect()) rect->sizeDelta = {width, height};
}

void SceneObjectExtension::SetToWorldPosition(Object& obj, Vec2 position) {
  // Moves the origin from the corner to the centre, which takes the view to be centred on the
  // world's origin. On a screen of 10 by 6 units, (0, 0) becomes (-5, -3) and (5, 3) becomes (0,
  // 0).
  obj.SetPosition(position - ScreenUtils::ScreenSize() / 2.f);
}

}  // namespace EngineUtils::CustomSceneObjectExtension

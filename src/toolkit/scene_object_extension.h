#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace EngineUtils::CustomSceneObjectExtension {

// Shortcuts on scene objects. `recursively` takes in the active objects below as well.
class SceneObjectExtension {
  using Color = engine::Color;
  using Object = engine::Object;
  using Vec2 = engine::Vec2;

 public:
  // Leaves skeletons in the world as they are.
  static void SetColor(Object& obj, Color color, bool recursively);
  static void SetImageColor(Object& obj, Color color, bool recursively);
  static void SetSpriteRendererColor(Object& obj, Color color, bool recursively);
  static void SetSkeletonGraphicColor(Object& obj, Color color, bool recursively);

  static void SetOpacity(Object& obj, float opacity, bool recursively);
  static void SetImageOpacity(Object& obj, float opacity, bool recursively);
  static void SetSpriteRendererOpacity(Object& obj, float opacity, bool recursively);
  static void SetSkeletonGraphicOpacity(Object& obj, float opacity, bool recursively);
  static void SetSkeletonAnimationOpacity(Object& obj, float opacity, bool recursively);

  // An unknown layer changes nothing.
  static void SetSortingLayer(Object& obj, std::string_view layerName, bool recursively);
  static void SetOrderInLayer(Object& obj, int zOrder, bool recursively);
  static void SetSortingLayerAndOrderInLayer(Object& obj, std::string_view layerName, int zOrder, bool recursively);

  static void SetScaleX2D(Object& obj, float scale) { obj.localScale.x = scale; }
  static void SetScaleY2D(Object& obj, float scale) { obj.localScale.y = scale; }
  static void SetScale2D(Object& obj, float scaleX, float scaleY) { obj.localScale = {scaleX, scaleY}; }
  static void SetScale2D(Object& obj, float scale) { obj.SetScale(scale); }
  static float GetScaleX2D(const Object& obj) { return obj.localScale.x; }
  static float GetScaleY2D(const Object& obj) { return obj.localScale.y; }
  static void SetRotation2D(Object& obj, float rotation) { obj.SetRotation(rotation); }
  static float GetRotation2D(const Object& obj) { return obj.Rotation(); }

  // The size delta of the UI rectangle. Without one, the size is zero and cannot be set.
  static void SetSize2D(Object& obj, float width, float height);
  static void SetWidth2D(Object& obj, float width) { SetSize2D(obj, width, GetHeight2D(obj)); }
  static void SetHeight2D(Object& obj, float height) { SetSize2D(obj, GetWidth2D(obj), height); }
  static Vec2 GetSize2D(const Object& obj) { return obj.FindRect() ? obj.FindRect()->sizeDelta : Vec2(); }
  static float GetWidth2D(const Object& obj) { return GetSize2D(obj).x; }
  static float GetHeight2D(const Object& obj) { return GetSize2D(obj).y; }

  static engine::SpriteRenderer* GetSpriteRenderer(const Object& obj) { return obj.Find<engine::SpriteRenderer>(); }
  // `position` is in world units from the screen's lower left corner.
  static void SetToWorldPosition(Object& obj, Vec2 position);
  static void SetToWorldPosition(Object& obj, float x, float y) { SetToWorldPosition(obj, {x, y}); }
};

}  // namespace EngineUtils::CustomSceneObjectExtension

#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"

namespace EngineUtils {

// Small helpers for any component. The caller starts a routine on a component of its own; the routine runs at an even
// pace, and ends where it stands when its object is destroyed.
class ActionsUtils {
  using Color = engine::Color;
  using Object = engine::Object;
  using Task = engine::Task;
  using Vec2 = engine::Vec2;
  template <class T>
  using Ref = engine::Ref<T>;

 public:
  // The world position of the screen's top right corner.
  static Vec2 GetScreenSizeInWorld() { return getScreenSizeInPoints(1); }
  // `x` counts in screen widths, but `y` in half heights.
  static Vec2 GetScreenSizeInWorldPoint(float x, float y) { return GetScreenSizeInWorld() * Vec2(2 * x, y); }
  static Vec2 getScreenSizeInPoints(float percentage);

  static Task MoveOverSeconds(Ref<Object> objectToMove, Vec2 end, float seconds);
  static Task MoveOverSpeed(Ref<Object> objectToMove, Vec2 end, float speed);
  static Task MoveOverSecondsByRectTransform(Ref<Object> objectToMove, Vec2 end, float seconds);
  static Task ScaleOverSeconds(Ref<Object> objectToScale, Vec2 scaleTo, float seconds);
  // The shortest way round.
  static Task RotateOverSeconds(Ref<Object> objectToRotate, float z, float seconds);
  // Of an image or a sprite renderer; the forms that take an object use its sprite renderer.
  static Task ChangeColorOverTime(Ref<engine::Drawable> image, Color end, float duration);
  static Task ChangeColorOverTime(Ref<Object> object, Color end, float duration);
  static Task FadeOverTime(Ref<engine::Drawable> image, float opacity, float duration);
  static Task FadeOverTime(Ref<Object> image, float opacity, float duration);
  // A wobble that says "no". Its turns run on `runner`.
  static Task ActionWrong(Ref<engine::Component> runner, Ref<Object> obj);

  // 0 when there is no such clip.
  static float AnimationTime(const engine::Animator& animator, std::string_view animationName);
  static std::vector<Object*> GetChildren(const Object& parent) { return parent.Children(); }
  static void LoadScene(std::string_view nameOfScene);
  // Positions have no depth to drop.
  static Vec2 ConvertV3ToV2(Vec2 position) { return position; }
  static bool IsObjectInCollider(const Object& obj, const Object& colliderObject);
  // Named after the file, up to its first dot. Null when the file is missing or does not decode.
  static std::shared_ptr<engine::Texture> LoadPNG(const std::filesystem::path& filePath);
};

}  // namespace EngineUtils

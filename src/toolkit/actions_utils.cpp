/*
 * Lookups and conversions that finish within the call, without a routine.
 */
#include "toolkit/actions_utils.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/store/files.h"

using namespace engine;

namespace EngineUtils {

Vec2 ActionsUtils::getScreenSizeInPoints(float percentage) {
  return Camera::Main().ScreenToWorld(Screen::Size() * percentage);
}

float ActionsUtils::AnimationTime(const Animator& animator, std::string_view animationName) {
  // Searched from the back, so the last of several clips with the same name wins.
  const auto clip = std::find_if(animator.clips.rbegin(), animator.clips.rend(),
                                 [&](const AnimationClip& each) { return each.name == animationName; });
  return clip == animator.clips.rend() ? 0 : clip->length;
}

bool ActionsUtils::IsObjectInCollider(const Object& obj, const Object& colliderObject) {
  const Collider* collider = colliderObject.Find<Collider>();
  // Without the first test, an object with no collider would match a point where nothing is hit,
  // as null equals null. A different collider returned for the point counts as a miss.
  return collider && collider == Physics::OverlapPoint(obj.Position());
}

void ActionsUtils::LoadScene(std::string_view nameOfScene) { Scenes::Load(nameOfScene); }

std::shared_ptr<Texture> ActionsUtils::LoadPNG(const std::filesystem::path& filePath) {
  const auto bytes = files::Read(filePath);
  const auto texture = bytes ? Texture::Decode(*bytes) : nullptr;
  const std::string fileName = filePath.filename();
  // icon.big.png becomes icon; a name without a dot is kept whole, since find then returns npos.
  if (texture) texture->name = fileName.substr(0, fileName.find('.'));
  return texture;
}

}  // namespace EngineUtils

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/math.h"

namespace engine {

struct SkeletonEvent {
  float time = 0;
  std::string name;
  std::string stringValue;
};

// Bones, the pictures they carry and their animations. assets/data/skeletons/README.md describes the file.
struct SkeletonData {
  struct Bone {
    std::string name;
    // Always an earlier bone.
    std::optional<size_t> parent;
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
  };
  struct Slot {
    std::string name;
    size_t bone = 0;
    std::string picture;
    Vec2 pivot{};
    float alpha = 1;
  };
  enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
  struct Timeline {
    // A slot for Alpha, otherwise a bone.
    size_t target = 0;
    Channel channel = Channel::X;
    Curve curve;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<SkeletonEvent> events;
  };

  std::vector<Bone> bones;
  // From back to front.
  std::vector<Slot> slots;
  std::vector<Animation> animations;

  // Null, with a fault logged, when the resource is missing or malformed.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);
  // Throws when the text is malformed.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view json);

  const Animation* FindAnimation(std::string_view name) const;
};

using SkeletonDataAsset = std::shared_ptr<const SkeletonData>;

}  // namespace engine

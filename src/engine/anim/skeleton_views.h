#pragma once

#include "engine/anim/skeleton.h"
#include "engine/render/drawable.h"

namespace engine {

// A skeleton with its pictures: what the two components below share.
class SkeletonView {
 public:
  Skeleton skeleton;
  // Holds the present pose.
  bool freeze = false;

  void Initialize(SkeletonDataAsset data);

 protected:
  void Advance();
  void Paint(Painter& painter, Color color, float unitsPerPixel) const;
  Rect PoseBounds(float unitsPerPixel) const;

 private:
  std::vector<Sprite> _pictures;
};

// On a canvas, around the object's pivot.
class SkeletonGraphic : public Graphic, public SkeletonView {
 public:
  void Draw(Painter& painter) override { Paint(painter, color, 1); }

 protected:
  void Update() override { Advance(); }
};

// In the world.
class SkeletonAnimation : public Renderer, public SkeletonView {
 public:
  float pixelsPerUnit = 100;

  void Draw(Painter& painter) override { Paint(painter, color, 1 / pixelsPerUnit); }
  Rect LocalBounds() const override { return PoseBounds(1 / pixelsPerUnit); }

 protected:
  void Update() override { Advance(); }
};

}  // namespace engine

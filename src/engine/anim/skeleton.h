#pragma once

#include <map>

#include "engine/anim/skeleton_data.h"
#include "engine/core/event.h"

namespace engine {

// One animation playing on one track.
struct TrackEntry {
  // Null when the skeleton has no such animation. The entry then completes at once, so that nobody waits for ever.
  const SkeletonData::Animation* animation = nullptr;
  bool loop = false;
  // Seconds into the animation.
  float time = 0;
  // Raised at the end of the animation, or of each loop.
  Event<TrackEntry*> completed;

 private:
  friend class Skeleton;
  size_t _nextEvent = 0;
  bool _ended = false;
};

// A skeleton in motion. Animations are relative to the resting pose, so those on different tracks add up.
class Skeleton {
 public:
  struct SlotPose {
    // In picture pixels, from the slot's pivot to the skeleton's origin.
    Affine placement;
    float alpha = 1;
  };

  Event<TrackEntry*, const SkeletonEvent&> userEvent;

  // Drops all tracks. Without data the skeleton is empty.
  void Initialize(SkeletonDataAsset data);
  const SkeletonData* Data() const { return _data.get(); }

  // Replaces what the track was playing; the entry lasts until it is replaced in turn.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  void Advance(float seconds);
  // One for each of the data's slots.
  std::vector<SlotPose> Pose() const;

 private:
  void Advance(TrackEntry& entry, float seconds);
  void RaiseDueEvents(TrackEntry& entry);
  bool IsCurrent(const TrackEntry& entry) const;

  SkeletonDataAsset _data;
  std::map<int, std::shared_ptr<TrackEntry>> _tracks;
};

}  // namespace engine

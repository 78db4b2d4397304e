/*
 * Plays animations on numbered tracks and works out where the picture of each slot belongs.
 * Advance moves the entries on and raises their events; Pose starts from the resting pose, applies
 * the entries in order of track number and chains the bones from parent to child. Handlers may
 * call back into the skeleton, so the stepping keeps checking that an entry is still on its track.
 */
#include "engine/anim/skeleton.h"

#include "engine/core/log.h"

namespace engine {
namespace {

using Channel = SkeletonData::Channel;

struct BonePose {
  Vec2 position;
  float rotation;
  Vec2 scale;
};

// Positions and rotations are added to the resting pose, scales and alphas multiplied into it, so
// 0 changes nothing for the former and 1 nothing for the latter. Two tracks that scale a bone by
// 1.5 and 2 make it 3 times as large.
void Apply(const TrackEntry& entry, std::vector<BonePose>& bones, std::vector<Skeleton::SlotPose>& slots) {
  if (!entry.animation) return;
  for (const auto& [target, channel, curve] : entry.animation->timelines) {
    const float value = curve.Evaluate(entry.time);
    switch (channel) {
      case Channel::X: bones[target].position.x += value; break;
      case Channel::Y: bones[target].position.y += value; break;
      case Channel::Rotation: bones[target].rotation += value; break;
      case Channel::Scale: bones[target].scale *= value; break;
      case Channel::ScaleX: bones[target].scale.x *= value; break;
      case Channel::ScaleY: bones[target].scale.y *= value; break;
      case Channel::Alpha: slots[target].alpha *= Clamp01(value); break;
    }
  }
}

// Relies on parents coming before their children, as a parent's placement must already be in the
// list.
std::vector<Affine> Place(const SkeletonData& data, const std::vector<BonePose>& bones) {
  std::vector<Affine> placements;
  for (size_t i = 0; i < bones.size(); ++i) {
    const Affine local = Affine::From(bones[i].position, bones[i].rotation, bones[i].scale);
    const auto parent = data.bones[i].parent;
    placements.push_back(parent ? placements[*parent] * local : local);
  }
  return placements;
}

}  // namespace

void Skeleton::Initialize(SkeletonDataAsset data) {
  _tracks.clear();
  _data = std::move(data);
}

TrackEntry& Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  TrackEntry& entry = *(_tracks[track] = std::make_shared<TrackEntry>());
  entry.animation = _data ? _data->FindAnimation(name) : nullptr;
  // An entry without an animation must not loop: its duration counts as 0, and Advance would go
  // round for ever.
  entry.loop = loop && entry.animation;
  if (!entry.animation) log::Fault("The skeleton has no animation \"{}\"", name);
  return entry;
}

void Skeleton::Advance(float seconds) {
  // Handlers may replace tracks or the data, so both are held until they have all run.
  const SkeletonDataAsset data = _data;
  const auto tracks = _tracks;
  for (const auto& [track, entry] : tracks) Advance(*entry, seconds);
}

// A step may cross the end of a loop, even several times. With a duration of 1, a looping entry at
// 0.9 that gets 0.3 seconds stops at 1 for the last events, restarts at 0 and goes on with the
// remaining 0.2.
void Skeleton::Advance(TrackEntry& entry, float seconds) {
  const float duration = entry.animation ? entry.animation->duration : 0;
  while (!entry._ended && IsCurrent(entry)) {
    const float reached = entry.time + seconds;
    entry.time = std::min(reached, duration);
    RaiseDueEvents(entry);
    if (reached < duration || !IsCurrent(entry)) return;
    seconds = reached - duration;
    // The entry is settled before completed is raised, so handlers find a looping entry back at
    // its start and a finished one marked as ended.
    entry._ended = !entry.loop;
    if (entry.loop) {
      entry.time = 0;
      entry._nextEvent = 0;
    }
    entry.completed(&entry);
  }
}

// The index moves on before the handlers run, so an event is not raised twice in one pass. A
// handler that replaces the track cuts off the events that remain.
void Skeleton::RaiseDueEvents(TrackEntry& entry) {
  if (!entry.animation) return;
  const auto& events = entry.animation->events;
  while (entry._nextEvent < events.size() && events[entry._nextEvent].time <= entry.time && IsCurrent(entry)) {
    userEvent(&entry, events[entry._nextEvent++]);
  }
}

// Compares addresses. The copy of the tracks held in Advance keeps a replaced entry alive, so a
// new entry cannot take over its address meanwhile.
bool Skeleton::IsCurrent(const TrackEntry& entry) const {
  return std::ranges::any_of(_tracks, [&](const auto& track) { return track.second.get() == &entry; });
}

std::vector<Skeleton::SlotPose> Skeleton::Pose() const {
  if (!_data) return {};
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;
  for (const auto& bone : _data->bones) bones.push_back({bone.position, bone.rotation, bone.scale});
  for (const auto& slot : _data->slots) slots.push_back({{}, slot.alpha});
  for (const auto& [track, entry] : _tracks) Apply(*entry, bones, slots);
  const std::vector<Affine> placements = Place(*_data, bones);
  for (size_t i = 0; i < slots.size(); ++i) slots[i].placement = placements[_data->slots[i].bone];
  return slots;
}

}  // namespace engine

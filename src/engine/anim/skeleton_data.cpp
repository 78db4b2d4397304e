/*
 * Reads a skeleton from JSON into lists that refer to one another by index. Parse takes bones,
 * slots and animations in that order, since slots look up bones and timelines look up both. An
 * unknown name, a missing required field or a disordered curve throws; Load turns that into a
 * logged fault and null, so its caller gets a whole skeleton or none.
 */
#include "engine/anim/skeleton_data.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Channel = SkeletonData::Channel;

// Has a member called name, as bones and slots do, so that IndexOf can search these tables as
// well.
template <class T>
struct Named {
  std::string_view name;
  T value;
};

constexpr Named<Channel> kBoneChannels[] = {
    {"x", Channel::X},         {"y", Channel::Y},           {"rotation", Channel::Rotation},
    {"scale", Channel::Scale}, {"scaleX", Channel::ScaleX}, {"scaleY", Channel::ScaleY},
};
// Kept apart from the bone channels, so that "alpha" on a bone or "x" on a slot is refused as
// unknown. A timeline's channel thus tells which list its target indexes.
constexpr Named<Channel> kSlotChannels[] = {{"alpha", Channel::Alpha}};
constexpr Named<Easing> kEases[] = {
    {"Linear", Linear},   {"InOutSine", InOutSine}, {"InQuad", InQuad},
    {"OutQuad", OutQuad}, {"OutCubic", OutCubic},   {"OutBack", OutBack},
};

// Gives the first match when a name occurs twice.
size_t IndexOf(const auto& items, const std::string& name) {
  const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
  if (found == std::end(items)) throw std::runtime_error("unknown name \"" + name + "\"");
  return size_t(found - std::begin(items));
}

// The data holds only the bones read so far, so a bone that names itself or a later one as parent
// is refused. That keeps parents ahead of their children, which Skeleton needs to place them in
// one pass.
SkeletonData::Bone ReadBone(const Json& json, const SkeletonData& data) {
  return {.name = json.at("name"),
          .parent = json.contains("parent") ? std::optional(IndexOf(data.bones, json["parent"])) : std::nullopt,
          .position = {json.value("x", 0.f), json.value("y", 0.f)},
          .rotation = json.value("rotation", 0.f),
          .scale = Vec2(json.value("scale", 1.f))};
}

// A slot without a name takes its bone's. Two such slots on one bone share the name, and timelines
// then reach only the first.
SkeletonData::Slot ReadSlot(const Json& json, const SkeletonData& data) {
  const std::string bone = json.at("bone");
  const auto pivot = json.value("pivot", std::array{0.5f, 0.5f});
  return {.name = json.value("name", bone),
          .bone = IndexOf(data.bones, bone),
          .picture = json.at("picture"),
          .pivot = {pivot[0], pivot[1]},
          .alpha = json.value("alpha", 1.f)};
}

// A key is an array of time, value and, if wanted, the name of an ease, as in [0.5, 1, "OutBack"].
// Without the third item the key keeps the default of Curve::Key.
Curve ReadCurve(const Json& json) {
  Curve curve;
  for (const Json& entry : json) {
    Curve::Key key{.time = entry.at(0), .value = entry.at(1)};
    if (entry.size() > 2) key.ease = kEases[IndexOf(kEases, entry[2])].value;
    curve.keys.push_back(key);
  }
  // Equal times pass as sorted, which permits the jumps a Curve can make.
  if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) {
    throw std::runtime_error("a curve needs keys in order of time");
  }
  return curve;
}

// The JSON nests the keys in a channel's name, and that in the name of a bone or slot. Each
// channel becomes a timeline of its own.
void ReadTimelines(const Json& json, const auto& targets, const auto& channels, SkeletonData::Animation& animation) {
  for (const auto& target : json.items()) {
    for (const auto& curve : target.value().items()) {
      const Channel channel = channels[IndexOf(channels, curve.key())].value;
      animation.timelines.push_back({IndexOf(targets, target.key()), channel, ReadCurve(curve.value())});
    }
  }
}

SkeletonData::Animation ReadAnimation(const std::string& name, const Json& json, const SkeletonData& data) {
  SkeletonData::Animation animation;
  animation.name = name;
  animation.duration = json.at("duration");
  // A looping animation without length would keep Skeleton::Advance from ever returning.
  if (animation.duration <= 0) throw std::runtime_error("\"" + name + "\" has no duration");
  ReadTimelines(json.value("bones", Json::object()), data.bones, kBoneChannels, animation);
  ReadTimelines(json.value("slots", Json::object()), data.slots, kSlotChannels, animation);
  // Events keep the order of the file, which must be that of their times, as Skeleton stops at the
  // first one not yet due.
  for (const Json& event : json.value("events", Json::array())) {
    animation.events.push_back({event.at("time"), event.at("name"), event.value("string", "")});
  }
  return animation;
}

}  // namespace

SkeletonDataAsset SkeletonData::Load(std::string_view path) {
  try {
    const auto text = Resources::LoadText(path);
    if (text) return Parse(*text);
    log::Fault("Missing skeleton \"{}\"", path);
  } catch (const std::exception& error) {
    log::Fault("Malformed skeleton \"{}\": {}", path, error.what());
  }
  return nullptr;
}

SkeletonDataAsset SkeletonData::Parse(std::string_view json) {
  const Json root = Json::parse(json);
  auto data = std::make_shared<SkeletonData>();
  for (const Json& bone : root.at("bones")) data->bones.push_back(ReadBone(bone, *data));
  for (const Json& slot : root.at("slots")) data->slots.push_back(ReadSlot(slot, *data));
  for (const auto& animation : root.at("animations").items()) {
    data->animations.push_back(ReadAnimation(animation.key(), animation.value(), *data));
  }
  return data;
}

// The pointer leads into the animations list, so it lasts only as long as the data is held.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

}  // namespace engine

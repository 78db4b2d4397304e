#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

// Shared by many items.
struct ItemCommonActionSoundsScriptableObject {
  engine::Ref<engine::AudioClip> getSound;
  engine::Ref<engine::AudioClip> wrongSound;
  engine::Ref<engine::AudioClip> missSound;
};

struct ItemActionSoundsScriptableObject {
  engine::Ref<engine::AudioClip> rightSound;
  std::shared_ptr<ItemCommonActionSoundsScriptableObject> commonSounds;

  engine::Ref<engine::AudioClip> getSound() const { return commonSounds ? commonSounds->getSound : nullptr; }
  engine::Ref<engine::AudioClip> wrongSound() const { return commonSounds ? commonSounds->wrongSound : nullptr; }
  engine::Ref<engine::AudioClip> missSound() const { return commonSounds ? commonSounds->missSound : nullptr; }
};

// For items that come out of a box; puzzle pieces do not.
struct ItemSpawnSoundsScriptableObject {
  engine::Ref<engine::AudioClip> itemAppearSound;
  engine::Ref<engine::AudioClip> showBoxSound;
  engine::Ref<engine::AudioClip> hideBoxSound;
};

// Marks an item that sounds when dragged. The sounds themselves are played by its move animation controller.
class DragSoundHandler : public engine::Component {};

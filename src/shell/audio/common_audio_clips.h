#pragma once

#include "engine/audio/audio_clip.h"

namespace EngineUtils {

// A settings asset: the clips of the parental gate, and the general click.
struct CommonAudioClips {
  engine::Ref<engine::AudioClip> clickClip;
  engine::Ref<engine::AudioClip> parentalGateNumberClickClip;
  engine::Ref<engine::AudioClip> parentalGateRightClip;
  engine::Ref<engine::AudioClip> parentalGateWrongClip;
  engine::Ref<engine::AudioClip> getClip;
};

}  // namespace EngineUtils

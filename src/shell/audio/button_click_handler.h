#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

// Holds the click that all screens share. The first one lives for the whole run; later ones destroy their objects.
class ButtonClickHandler : public engine::Component {
 public:
  static inline engine::Ref<ButtonClickHandler> Instance;

  engine::Ref<engine::AudioClip> clickSound;

  void PlayClickButtonSound();

 protected:
  void Created() override;
};

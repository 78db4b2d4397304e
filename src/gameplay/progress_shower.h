#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scratch/scratch_card.h"

namespace engine {
class Text;
}

// Watches the scratch stage: keeps the brush sounding, and reports once enough of the picture shows.
class ProgressShower : public engine::Component {
 public:
  engine::Ref<engine::AudioClip> brushSound;
  engine::Ref<engine::AudioClip> scratchCompleteSound;
  // The percentage from which lifting the finger ends the stage.
  float targetProgress = 90;
  engine::Ref<engine::EraseProgress> EraseProgress;
  engine::Ref<engine::AudioSource> source;

  // Part of a card's set-up, but without effect.
  float percentPerSound = 5;
  engine::Ref<engine::ScratchCardManager> CardManager;
  engine::Ref<engine::Text> ProgressText;
  bool _firstTouch = true;
  bool old = false;

  engine::Ref<engine::AudioClip> BrushSound() const { return brushSound; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnEraseProgress(float progress);

  bool _completed = false;
  // Whole percent: as reported before, and as reported last. The brush sounds again only when they differ.
  float _eraseProgress = 0;
  float _progress = 0;
};

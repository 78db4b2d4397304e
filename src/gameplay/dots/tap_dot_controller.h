#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "gameplay/dots/dot_controller.h"

// The first stage: a chain of dots, tapped one at a time, that join into the picture's outline.
class TapDotController : public engine::Component {
 public:
  engine::Ref<engine::AudioClip> tapAudio;
  engine::Ref<engine::SpriteRenderer> contour;
  // Dash i leads to dot i + 1.
  std::vector<engine::Ref<engine::SpriteRenderer>> dashes;
  std::vector<engine::Ref<DotController>> dotControllers;

  // Fills the three references from the hierarchy: the parent is the contour, its first child holds the dashes, and
  // each child of this object holds one dot.
  void Reset();
  void ShowFirstTap();
  engine::Task HideAllDotsAndDashes(float duration);

 protected:
  void Created() override;

 private:
  void OnTap(DotController& dotController);
  engine::Task ShowFirstDot();
  engine::Task JoinDot(size_t index);

  bool _busy = false;
};

#pragma once

#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_surface.h"

namespace engine {

// Lets fingers and the mouse wear away the picture of a sprite renderer. Every finger scratches, so a palm that rests
// on the screen is never in the way.
class ScratchCard : public Component {
 public:
  // Its sprite must be a whole texture.
  Ref<SpriteRenderer> surface;
  // In pixels of the picture.
  float brushRadius = 70;
  bool inputEnabled = true;
  // Raised with the erased share of the picture, from 0 to 1, as it is scratched.
  Event<float> scratched;

  // Whether the finger that erased something last is still down.
  bool IsHeld() const { return _scratchingFinger && _fingers.contains(*_scratchingFinger); }

 protected:
  void Created() override;
  void Update() override;

 private:
  Vec2 ToPicture(Vec2 screenPoint) const;

  std::optional<ScratchSurface> _paint;
  // Where on the picture each finger was last seen.
  std::map<int, Vec2> _fingers;
  std::optional<int> _scratchingFinger;
};

// Tells how much of a card has been scratched away.
class EraseProgress : public Component {
 public:
  Ref<ScratchCard> card;
  // With the erased share, from 0 to 1.
  Event<float> OnProgress;

 protected:
  void Created() override;
};

// The parts of one card, for whoever shows and hides it.
class ScratchCardManager : public Component {
 public:
  Ref<ScratchCard> card;
  Ref<Object> spriteCard;
  Ref<EraseProgress> progress;
};

}  // namespace engine

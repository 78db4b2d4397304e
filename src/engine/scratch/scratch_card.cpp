/*
 * Each update turns finger positions into picture pixels, erases from where each finger was to
 * where it is now, and then reports the erased share. Created() must run first, as it makes the
 * paint and shows its texture on the surface.
 */
#include "engine/scratch/scratch_card.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr int kMouseId = -1;

// The fingers that are down or just lifting, with the mouse as one more.
std::vector<Touch> Fingers() {
  std::vector<Touch> fingers = Input::Touches();
  const ButtonState button = Input::Mouse(MouseButton::Left);
  if (button.held || button.wentUp) {
    const TouchPhase phase = button.held ? TouchPhase::Moved : TouchPhase::Ended;
    fingers.push_back({.fingerId = kMouseId, .position = Input::MousePosition(), .phase = phase});
  }
  return fingers;
}

}  // namespace

void ScratchCard::Created() {
  Sprite& sprite = surface->sprite;
  _paint.emplace(sprite.texture->Pixels(), brushRadius);
  sprite.texture = _paint->GetTexture();
}

void ScratchCard::Update() {
  // Emptied even while input is off, so a finger held through that time starts afresh and draws no
  // line from its old place.
  const std::map<int, Vec2> before = std::exchange(_fingers, {});
  if (!inputEnabled) return;
  bool erased = false;
  for (const Touch& finger : Fingers()) {
    const Vec2 point = ToPicture(finger.position);
    const auto last = before.find(finger.fingerId);
    const bool isNew = last == before.end();
    if ((isNew || last->second != point) && _paint->Erase(isNew ? point : last->second, point)) {
      erased = true;
      _scratchingFinger = finger.fingerId;
    }
    // A lifted finger still erases its last stretch above, but is then forgotten.
    if (!finger.IsLifted()) _fingers[finger.fingerId] = point;
  }
  // A card with no paint at all counts as erased at the first touch.
  if (erased || (!_fingers.empty() && _paint->Erased() == 1)) scratched(_paint->Erased());
}

Vec2 ScratchCard::ToPicture(Vec2 screenPoint) const {
  const Vec2 local = surface->GetObject().LocalToWorld().Inverse().Point(Camera::Main().ScreenToWorld(screenPoint));
  const Rect bounds = surface->sprite.Bounds();
  // Flips y to count downwards. For a centred 400 by 200 sprite at 100 pixels per unit, local (0,
  // 0.5) becomes (200, 50).
  return Vec2(local.x - bounds.min.x, bounds.max.y - local.y) * surface->sprite.pixelsPerUnit;
}

void EraseProgress::Created() {
  card->scratched.Add(*this, [this](float erased) { OnProgress(erased); });
}

}  // namespace engine

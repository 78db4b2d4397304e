// Presses, drags and flings of the carousel.
#include <numeric>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "menu/menu_scrollview.h"
#include "shell/audio/sound_effect.h"

using namespace engine;

namespace EngineUtils::CustomScrollView {
namespace {

// A pointer that jumps this share of the screen's width from its press is taken for a second finger.
constexpr float kDragStartRadius = 0.2f;
constexpr size_t kMaxSamples = 4;
// A fling goes as far as the finger would have in this time.
constexpr float kFlingSeconds = 0.5f;
constexpr float kMaxItemsFlungRight = 3;
// Shares of half the view's height, and of all of it.
constexpr float kFlingDeadZone = 0.2f;
constexpr float kCenterZone = 0.085f;
constexpr float kSnapSeconds = 1;

int64_t NowMilliseconds() { return std::llround(Time::RealNow() * 1000); }

}  // namespace

void MenuScrollview::OnPointerDown(PointerEvent& event) {
  if (!touchEnabled) return;
  // The start for the distance check in OnDrag, and for the first movement that is sampled.
  prevPosition = startTouchPos = event.position;
  // Asks without moving, so a press on a neighbour does not snap to it until the pointer lifts.
  const ObjectRef item = OnTappedScrollView(event.currentRaycast, false);
  // touchReleased stays true here, which is how OnPointerUp tells a tap elsewhere from a click on
  // the centred item.
  if (!item) return;
  touchReleased = false;
  OnInnerItemPressed(event.currentRaycast);
  OnItemPressed(item);
}

void MenuScrollview::OnDrag(PointerEvent& event) {
  if (!touchEnabled) return;
  if (isMoving) {
    // A drag cancels the pending click. Later events of the same drag return from this at once.
    ReleasePress(event.currentRaycast);
    if (_bePressed) {
      scrollRect->anchoredPosition = Along(event.position[StripAxis()] - scrollingDelta);
      GatherSample(event.position - prevPosition);
    }
  } else if (distance(event.position, startTouchPos) < kDragStartRadius * Screen::Width()) {
    // The strip rests during this event and follows from the next one. Once the drag has begun,
    // the distance from the press no longer matters.
    BeginDrag(event.position);
  }
  prevPosition = event.position;
}

void MenuScrollview::OnPointerUp(PointerEvent& event) {
  if (!touchEnabled) return;
  if (isMoving) {
    // After a drag of a single event the press is still pending, and would turn the next tap into a click.
    ReleasePress(event.currentRaycast);
    EndDrag();
  } else if (touchReleased) {
    OnTappedScrollView(event.currentRaycast, true);
  } else {
    Click(event.currentRaycast);
  }
}

MenuScrollview::ObjectRef MenuScrollview::OnTappedScrollView(ObjectRef touchedObject, bool moveToAnother) {
  if (!touchedObject) return nullptr;
  const auto item = std::ranges::find_if(scrollItems, [&](const ObjectRef& i) { return touchedObject->IsUnder(*i); });
  if (item == scrollItems.end()) return nullptr;
  // In a view 10 units high the item must be within 0.85 units of the origin. One that is still on
  // its way is not yet clickable, but a tap that may move it starts its snap afresh.
  const bool hasArrived = length((*item)->Position()) < kCenterZone * Camera::Main().View().Height();
  if (*item == nearestObjectInCenter && hasArrived) return *item;
  if (moveToAnother) SnapTo(**item);
  return nullptr;
}

void MenuScrollview::BeginDrag(Vec2 position) {
  _bePressed = isMoving = true;
  _touchMovePreviousTimestamp = NowMilliseconds();
  _touchMoveDisplacements.clear();
  _touchMoveTimeDeltas.clear();
  // The gap between finger and strip, kept constant while dragging so that the strip does not
  // jump. With the finger at 500 and the strip at -900 it is 1400; a finger at 450 then puts the
  // strip at -950.
  scrollingDelta = (position - scrollRect->anchoredPosition)[StripAxis()];
}

void MenuScrollview::ReleasePress(const ObjectRef& underPointer) {
  if (touchReleased) return;
  OnInnerItemReleased(underPointer);
  OnItemReleased(OnTappedScrollView(underPointer, false));
  touchReleased = true;
}

void MenuScrollview::Click(const ObjectRef& underPointer) {
  // The release is reported before the click. The item is null if the pointer has left the centred
  // one or it is not close enough to the centre.
  OnItemReleased(OnTappedScrollView(underPointer, false));
  OnInnerItemReleased(underPointer);
  OnItemClicked(OnTappedScrollView(underPointer, false));
  OnInnerItemClicked(underPointer);
  touchReleased = true;
}

void MenuScrollview::EndDrag() {
  // Counts the time that the finger rested before it lifted.
  GatherSample({});
  isMoving = _bePressed = false;
  if (Object* item = ItemNearest(FlingTarget())) SnapTo(*item);
}

void MenuScrollview::GatherSample(Vec2 displacement) {
  const int64_t now = NowMilliseconds();
  _touchMoveDisplacements.push_back(displacement);
  _touchMoveTimeDeltas.push_back(float(now - _touchMovePreviousTimestamp) / 1000);
  _touchMovePreviousTimestamp = now;
  // The two queues grow and shrink together. The fifth sample pushes out the first, so the speed
  // reflects only the end of the drag.
  if (_touchMoveDisplacements.size() <= kMaxSamples) return;
  _touchMoveDisplacements.pop_front();
  _touchMoveTimeDeltas.pop_front();
}

Vec2 MenuScrollview::Velocity() const {
  const float seconds = std::reduce(_touchMoveTimeDeltas.begin(), _touchMoveTimeDeltas.end());
  // Samples within a single millisecond add up to 0 and must not divide. For example, 30 pixels in
  // 0.05 seconds give 600 pixels a second, while the same way in 0.5 seconds or more gives none.
  if (seconds == 0 || seconds >= _touchTotalTimeThreshold) return {};
  return std::reduce(_touchMoveDisplacements.begin(), _touchMoveDisplacements.end(), Vec2{}) / seconds;
}

// The world position, along the strip, that the fling brings to the centre.
float MenuScrollview::FlingTarget() const {
  const Camera& camera = Camera::Main();
  // At 600 pixels a second the fling reaches 300. The cap binds only movement in the positive
  // direction, which is to the right in a horizontal strip.
  const float pixels = std::min(kFlingSeconds * Velocity()[StripAxis()], kMaxItemsFlungRight * distanceBtwContents);
  const float reach = camera.ScreenToWorld(Screen::Size() / 2.f + Along(pixels))[StripAxis()];
  // A fling to the right brings in what lies on the left, hence the minus sign. If the view
  // reaches 5 units up from the origin, a reach below 1 counts as none, and the item nearest the
  // centre is chosen.
  return std::abs(reach) < kFlingDeadZone * camera.View().max.y ? 0 : -reach;
}

Object* MenuScrollview::ItemNearest(float worldPosition) const {
  const std::vector<Object*> items = Strip().Children();
  const auto gap = [&](const Object* item) { return std::abs(DistanceFromCenter(*item) - worldPosition); };
  // Of two items equally near, the first in the strip wins. An empty strip has no element to
  // dereference.
  return items.empty() ? nullptr : *std::ranges::min_element(items, {}, gap);
}

void MenuScrollview::SnapTo(Object& item) {
  // Measured from where the item is now, so a snap can begin while an earlier one is under way.
  const float way = DistanceFromCenter(item);
  const bool isShort = std::abs(way) < Camera::Main().View().Size()[StripAxis()];
  if (audioSourceManager) {
    SoundManager::Audio::SoundEffect::PlaySound(audioSourceManager, isShort ? scrollShortAC : scrollLongAC);
  }
  tween::Kill(Strip());
  // Set before the item arrives, so callers that ask for the centre already get the new item.
  nearestObjectInCenter = item;
  tween::BlendableMove(Strip(), Along(-way), kSnapSeconds).Ease(SnapEase());
}

// OutBack runs a little past the target and returns; OutSine only slows down.
Easing MenuScrollview::SnapEase() const { return scrollEase == ScrollEase::SineOut ? OutSine : OutBack; }

}  // namespace EngineUtils::CustomScrollView

#pragma once

#include <deque>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/events.h"
#include "engine/tween/easing.h"
#include "shell/audio/audio_controller.h"

namespace EngineUtils::CustomScrollView {

// A carousel: a strip of items that follows the finger and snaps one of them to the centre of the view, which must be
// the world's origin. A horizontal strip is endless. Its object carries a canvas and a canvas scaler.
class MenuScrollview : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  enum class Orientation { Vertical, Horizontal };
  enum class ScrollEase { BackOut, SineOut };

  Orientation orientation = Orientation::Horizontal;
  // The strip, and the viewport that holds it.
  engine::Ref<engine::RectTransform> scrollRect;
  engine::Ref<engine::RectTransform> scrollRectParent;
  float distanceBtwContents = 0;
  ScrollEase scrollEase = ScrollEase::BackOut;
  // The centred item, or the one that a snap is bringing there.
  ObjectRef nearestObjectInCenter;
  std::vector<ObjectRef> scrollItems;
  bool touchEnabled = false;

  // Adopts the items and renames them "1", "2" and so on. The space is in canvas units.
  void CreateScrollView(const std::vector<ObjectRef>& listOfMenuItems, float spaceBtwObjects);
  void SetTouchEnabled(bool on) { touchEnabled = on; }
  // `speedMove` is the seconds that an animated move takes for each item it passes.
  void ScrollToItem(ObjectRef menuItemGO, bool withAnimation, float speedMove);
  // The centred item, if `touchedObject` lies in it and it has arrived. Otherwise null, and with `moveToAnother` the
  // touched item snaps to the centre.
  ObjectRef OnTappedScrollView(ObjectRef touchedObject, bool moveToAnother);

  ObjectRef GetCurrentObjectInCenter() const { return nearestObjectInCenter; }
  // These two wrap around the strip.
  ObjectRef GetNextObjectToCenter() const { return Neighbour(1); }
  ObjectRef GetPreviousObjectToCenter() const { return Neighbour(-1); }
  // Null beyond the ends of the strip.
  ObjectRef GetObjectRelativeToCenter(int relativeIndex) const;

  void OnDrag(engine::PointerEvent& event) override;
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;

 protected:
  // For presses that begin on the centred item. These get that item, or null once the pointer has left it.
  virtual void OnItemClicked(ObjectRef menuItem) = 0;
  virtual void OnItemPressed(ObjectRef menuItem) = 0;
  virtual void OnItemReleased(ObjectRef menuItem) = 0;
  // These get whatever lies under the pointer, which may be null.
  virtual void OnInnerItemClicked(ObjectRef menuItem) = 0;
  virtual void OnInnerItemPressed(ObjectRef menuItem) = 0;
  virtual void OnInnerItemReleased(ObjectRef menuItem) = 0;

  // A subclass that overrides it must call it.
  void Update() override;

 private:
  engine::Object& Strip() const { return scrollRect->GetObject(); }
  engine::Axis StripAxis() const;
  // A vector of that length along the strip.
  engine::Vec2 Along(float length) const;
  float DistanceFromCenter(const engine::Object& item) const { return item.Position()[StripAxis()]; }
  bool IsInStrip(const ObjectRef& item) const;
  ObjectRef Neighbour(int step) const;

  void BuildViewport();
  void ConfigureCanvas();
  void SetupScoll(const std::vector<ObjectRef>& items);
  // Returns how many items stand left of the centre.
  int SortItems();
  void BalanceStrip(int leftCount);
  void HideFarItems();

  void BeginDrag(engine::Vec2 position);
  void ReleasePress(const ObjectRef& underPointer);
  void Click(const ObjectRef& underPointer);
  void EndDrag();
  void GatherSample(engine::Vec2 displacement);
  engine::Vec2 Velocity() const;
  float FlingTarget() const;
  engine::Object* ItemNearest(float worldPosition) const;
  void SnapTo(engine::Object& item);
  engine::Easing SnapEase() const;

  // The last few movements of a drag, in pixels, and the seconds that each took.
  std::deque<engine::Vec2> _touchMoveDisplacements;
  std::deque<float> _touchMoveTimeDeltas;
  float spaceBtwObjects = 0;
  engine::Vec2 prevPosition{};
  engine::Vec2 startTouchPos{};
  // Milliseconds of real time.
  int64_t _touchMovePreviousTimestamp = 0;
  float scrollingDelta = 0;
  // Samples that span this many seconds are no fling.
  float _touchTotalTimeThreshold = 0.5f;
  bool isMoving = false;
  bool _bePressed = false;
  // False while a press on the centred item may still become a click.
  bool touchReleased = true;
  engine::Ref<SoundManager::Audio::AudioController> audioSourceManager;
  engine::Ref<engine::AudioClip> scrollShortAC;
  engine::Ref<engine::AudioClip> scrollLongAC;
};

}  // namespace EngineUtils::CustomScrollView

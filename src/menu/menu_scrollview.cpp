// Building the strip and keeping it in order. What the finger does is in menu_scrollview_touch.cpp.
#include "menu/menu_scrollview.h"

#include "engine/input/raycasters.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"

using namespace engine;

namespace EngineUtils::CustomScrollView {
namespace {

constexpr int kCanvasOrder = 100;
constexpr Vec2 kReferenceResolution{1080, 1080};
constexpr int kCenterOrder = 2000;
constexpr int kOrderStep = 10;

void GiveOwnCanvas(Object& item) {
  // SortItems and HideFarItems fetch this group and the canvas below from each child of the strip,
  // so an item added by another way needs both.
  item.Add<CanvasGroup>();
  auto& canvas = item.Add<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = SortingLayer::Default;
  canvas.sortingOrder = kCanvasOrder;
  item.Add<GraphicRaycaster>();
}

}  // namespace

void MenuScrollview::CreateScrollView(const std::vector<ObjectRef>& listOfMenuItems, float space) {
  audioSourceManager = SoundManager::Audio::AudioManager::audioController;
  scrollShortAC = AudioClip::Load("mm_scroll_short");
  scrollLongAC = AudioClip::Load("mm_scroll_long");
  // The space and the strip must be in place before SetupScoll, which lays out the items with the
  // one and parents them to the other.
  spaceBtwObjects = space;
  BuildViewport();
  ConfigureCanvas();
  SetupScoll(listOfMenuItems);
}

void MenuScrollview::BuildViewport() {
  Object& viewport = GetObject().AddChild("ScrollView_main");
  scrollRectParent = viewport.Rect().Stretch();
  viewport.Add<CanvasGroup>();
  // Invisible, but it lets a drag begin anywhere.
  viewport.Add<Image>(kClear);
  scrollRect = viewport.AddChild("ScrollView_rect").Rect();
}

void MenuScrollview::ConfigureCanvas() {
  auto& scaler = GetObject().Get<CanvasScaler>();
  // A scene that keeps a least width across the carousel has made its scaler expand to it; that width stays.
  const bool keepsWidth = scaler.matchMode == CanvasScaler::MatchMode::Expand;
  // A scaler that expands from 1920 by 900 gets 1920 by 1080; one in another mode gets 1080 by
  // 1080.
  scaler.referenceResolution = {keepsWidth ? scaler.referenceResolution.x : kReferenceResolution.x,
                                kReferenceResolution.y};
  scaler.matchWidthOrHeight = orientation == Orientation::Horizontal ? 1 : 0;
  auto& canvas = GetObject().Get<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.sortingOrder = kCanvasOrder;
  canvas.Fit();
}

void MenuScrollview::SetupScoll(const std::vector<ObjectRef>& items) {
  if (items.empty()) return;
  // A vertical strip runs downwards, towards negative y.
  const float direction = orientation == Orientation::Horizontal ? 1 : -1;
  float offset = 0;
  for (const ObjectRef& item : items) {
    item->SetParent(&Strip());
    scrollItems.push_back(item);
    item->name = std::to_string(scrollItems.size());
    item->Rect().anchoredPosition = Along(offset);
    // With items 600 wide and a space of 300, the positions are 0, 900 and 1800.
    offset += direction * (item->Rect().Size()[StripAxis()] + spaceBtwObjects);
    GiveOwnCanvas(*item);
  }
  nearestObjectInCenter = items.front();
  // One step of the strip, 900 for an item 600 wide and a space of 300. It is taken from the first
  // item, so the items are expected to be equally wide.
  distanceBtwContents = spaceBtwObjects + items.front()->Rect().Width();
}

void MenuScrollview::ScrollToItem(ObjectRef menuItemGO, bool withAnimation, float speedMove) {
  if (!menuItemGO) return;
  nearestObjectInCenter = menuItemGO;
  // The strip moves opposite to the item: one at 1800 is centred when the strip stands at -1800.
  const float target = -menuItemGO->Rect().anchoredPosition[StripAxis()];
  // A reference, so assigning to it moves the strip.
  float& offset = scrollRect->anchoredPosition[StripAxis()];
  if (!withAnimation) {
    offset = target;
    return;
  }
  // From 0 to -1800 with steps of 900 is two items, or 0.6 seconds at a speed of 0.3. The minimum
  // of one gives a shorter move the time of a whole item.
  const float itemsPassed = std::max(std::abs(target - offset) / distanceBtwContents, 1.f);
  // An older move still running would pull the strip elsewhere.
  tween::Kill(Strip());
  tween::AnchorMove(Strip(), StripAxis(), target, speedMove * itemsPassed).Ease(SnapEase());
}

Axis MenuScrollview::StripAxis() const { return orientation == Orientation::Horizontal ? kHorizontal : kVertical; }

Vec2 MenuScrollview::Along(float length) const {
  return orientation == Orientation::Horizontal ? Vec2(length, 0) : Vec2(0, length);
}

bool MenuScrollview::IsInStrip(const ObjectRef& item) const { return item && item->Parent() == &Strip(); }

MenuScrollview::ObjectRef MenuScrollview::Neighbour(int step) const {
  if (!IsInStrip(nearestObjectInCenter)) return nearestObjectInCenter;
  const int count = Strip().ChildCount();
  // Adding the count keeps the left side from going negative, where % would give a negative index.
  // In a strip of five, a step of -1 from index 0 gives 4.
  return Strip().Child((nearestObjectInCenter->SiblingIndex() + step + count) % count);
}

MenuScrollview::ObjectRef MenuScrollview::GetObjectRelativeToCenter(int relativeIndex) const {
  if (!IsInStrip(nearestObjectInCenter)) return nearestObjectInCenter;
  // Works because BalanceStrip keeps the order of the children equal to their order from left to
  // right.
  const int index = nearestObjectInCenter->SiblingIndex() + relativeIndex;
  if (index < 0 || index >= Strip().ChildCount()) return nullptr;
  return Strip().Child(index);
}

void MenuScrollview::Update() {
  if (scrollItems.size() <= 1 || orientation != Orientation::Horizontal) return;
  // Balancing needs the count that sorting returns, and hiding comes last because balancing moves
  // items.
  BalanceStrip(SortItems());
  HideFarItems();
}

int MenuScrollview::SortItems() {
  // A snap ends at 0 only to within rounding, which must not decide the side.
  constexpr float kRounding = 0.001f;
  int left = 0, right = 0;
  for (Object* item : Strip().Children()) {
    // With two of five items left of the centre, the orders from left to right are 2010, 2020,
    // 1990, 1980 and 1970, so no two items share one.
    const int rank = item->Position().x < -kRounding ? ++left : -++right;
    item->Get<Canvas>().sortingOrder = kCenterOrder + kOrderStep * rank;
  }
  return left;
}

void MenuScrollview::BalanceStrip(int leftCount) {
  const int last = Strip().ChildCount() - 1;
  const auto moveBeyond = [&](int from, int end, float side) {
    const RectTransform& outermost = Strip().Child(end).Rect();
    Object& moved = Strip().Child(from);
    // If the leftmost item stands at -900, is 600 wide and the space is 300, the moved one lands
    // at -1800.
    moved.Rect().anchoredPosition = outermost.anchoredPosition + Along(side * (outermost.Width() + spaceBtwObjects));
    // Done after the position is set, since `end` must still name the old outermost item until
    // then.
    moved.SetSiblingIndex(end);
  };
  // Five items settle with two on the left, then the centred one and two on the right.
  const int balanced = Strip().ChildCount() / 2;
  // Each pass carries one item to the other end, which changes the count on the left by one. The
  // item at the centre stays where it is.
  for (; leftCount < balanced; ++leftCount) moveBeyond(last, 0, -1);
  for (; leftCount > balanced; --leftCount) moveBeyond(0, last, 1);
}

void MenuScrollview::HideFarItems() {
  // One and a half heights of the view to either side, which is beyond the edge of the widest screen.
  const float lower = Camera::Main().ViewportToWorld({0, -1}).y;
  const float upper = Camera::Main().ViewportToWorld({0, 2}).y;
  for (Object* item : Strip().Children()) {
    const float x = item->Position().x;
    // Only made transparent: the item remains a child of the strip, so it is still sorted and can
    // be carried round.
    item->Get<CanvasGroup>().alpha = lower < x && x < upper ? 1 : 0;
  }
}

}  // namespace EngineUtils::CustomScrollView

/*
 * Builds a row of slides from one model child and moves the whole container to bring a slide into
 * view. BuildStrip adds the two end copies to `_images`, makes a child for each entry and stands
 * on index 1; from then on child and image indices agree. Move starts a tween and locks further
 * moves until FinishMove has swapped a copy for its real slide and released the lock.
 */
#include "toolkit/swipeable_gallery.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "toolkit/screen_utils.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {
namespace {

void CopyPlacement(Object& from, Object& to) {
  const RectTransform& model = from.Rect();
  RectTransform& rect = to.Rect();
  rect.anchorMin = model.anchorMin;
  rect.anchorMax = model.anchorMax;
  rect.pivot = model.pivot;
  rect.anchoredPosition = model.anchoredPosition;
  rect.sizeDelta = model.sizeDelta;
  to.localScale = from.localScale;
}

void CopyStyle(const Image& from, Image& to) {
  to.color = from.color;
  to.preserveAspect = from.preserveAspect;
  to.corners = from.corners;
  to.raycastTarget = from.raycastTarget;
}

}  // namespace

void SwipeableGallery::Created() {
  // ResetSize returns to this size, and leaves the size alone if nothing has been stored yet.
  _size = GetObject().Rect().sizeDelta;
  // Content may have been set while the object was still inactive.
  if (_currentImageIndex == 0) BuildStrip();
}

void SwipeableGallery::SetContent(const std::vector<std::shared_ptr<Texture>>& content) {
  // A running move is ended while the slides it was heading for still exist.
  _move.Complete();
  RemoveSlides();
  _images.clear();
  for (const auto& texture : content) {
    // Null textures are skipped, so later pictures move up: the second of {A, null, B} is B.
    if (texture) _images.emplace_back(Sprite::Whole(texture)).pivot = kBottomLeft;
  }
  BuildStrip();
}

void SwipeableGallery::ResetSize() {
  Object& object = GetObject();
  if (_size) object.Rect().sizeDelta = *_size;
  // The two toggles pass through the opposite state and end in the one the object began in.
  object.SetActive(!object.IsActiveSelf());
  object.SetActive(!object.IsActiveSelf());
}

void SwipeableGallery::Move(int direction) {
  const int target = _currentImageIndex + direction;
  // The end copies are valid targets. Three pictures make five entries, so a step from 3 to 4 is
  // allowed and FinishMove then jumps to 1.
  if (_isMoving || target < 0 || target >= std::ssize(_images)) return;
  SetArrowsInteractable(false);
  _isMoving = true;
  _currentImageIndex = target;
  _move = tween::LocalMove(_container, kHorizontal, OffsetOf(target), _transitionTime)
              .Ease(_transitionEase)
              .OnComplete(*this, &SwipeableGallery::FinishMove);
}

void SwipeableGallery::RemoveSlides() {
  // Child 0 stays, because AddSlide copies its placement and style.
  while (_container->ChildCount() > 1) {
    // Destruction waits for the end of the frame, and new slides are counted before that.
    Object& slide = _container->Child(1).SetActive(false);
    slide.SetParent(nullptr);
    slide.Destroy();
  }
}

void SwipeableGallery::BuildStrip() {
  if (_images.empty()) return;
  if (_images.size() < 2) _hasNavigation = false;
  _navigation->SetActive(_hasNavigation);

  // A B C becomes C A B C here. Index 1 is then the real A, which the next line appends to give C
  // A B C A.
  _images.insert(_images.begin(), Sprite(_images.back()));
  _images.push_back(Sprite(_images[1]));
  _container->Child(0).Get<Image>().sprite = _images[0];
  // All slides share one step. A gallery 1200 wide on a screen 2160 high gives 600; without
  // scaling, a first sprite 600 wide and a padding of 40 give 640.
  _stepWidth = _isScalable ? GetObject().Rect().Width() / Screen::Height() * EngineUtils::ScreenUtils::kCanvasHeight
                           : _images[0].Size().x + _padding;
  // Starts at 1, since the model itself already shows entry 0.
  for (int i = 1; i < std::ssize(_images); ++i) AddSlide(i);
  JumpTo(1);
}

void SwipeableGallery::AddSlide(int index) {
  Object& model = _container->Child(0);
  Object& slide = _container->AddChild(model.name);
  CopyPlacement(model, slide);
  slide.Rect().anchoredPosition.x += _stepWidth * float(index);
  CopyStyle(model.Get<Image>(), slide.Add<Image>(_images[size_t(index)]));
}

void SwipeableGallery::FinishMove() {
  // With five entries `last` is 4, so landing on 0 leads to 3 and landing on 4 leads to 1. The
  // pictures are the same, so the jump does not show.
  const int last = int(_images.size()) - 1;
  if (_currentImageIndex == 0) JumpTo(last - 1);
  if (_currentImageIndex == last) JumpTo(1);
  _isMoving = false;
  if (_hasNavigation) SetArrowsInteractable(true);
}

void SwipeableGallery::JumpTo(int index) {
  _currentImageIndex = index;
  // Only x changes: a slide at 640 puts the container at -640.
  _container->SetLocalPosition({OffsetOf(index), _container->LocalPosition().y});
}

void SwipeableGallery::SetArrowsInteractable(bool interactable) {
  for (const int side : {0, 1}) _navigation->Child(side).Child(0).Get<Button>().interactable = interactable;
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine

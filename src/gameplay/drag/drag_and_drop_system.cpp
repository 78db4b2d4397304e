/*
 * Carries an item from press to placement or return. A press records where the item was, a drag
 * moves it and tests the targets under the pointer, and the release tests them again with a wider
 * reach. Predict sorts a target into correct, wrong or miss, and the matching animation gets the
 * chain from EndOfDrag. Until that chain runs, `_isDragging` or `_isBeingPlaced` stays set, so new
 * presses are refused.
 */
#include "gameplay/drag/drag_and_drop_system.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {
// How near its target an item is taken, as squared distances: while it is dragged, and when it is let go.
constexpr float kSnapTolerance = 0.1f;
// As plain distances, the two reaches are about 0.32 and 0.55 units.
constexpr float kReleaseTolerance = 0.3f;
constexpr float kBounceBackSeconds = 0.5f;
}  // namespace

void DragAndDropSystem::Created() {
  _dragCondition = GetObject().Get<DragConditionBase>();
  _moveAnimationController = GetObject().Get<MoveAnimationControllerBase>();
  _collider = GetObject().Get<Collider>();
  _mainCamera = Camera::Main();
}

// A window that shrinks must not leave the item out of reach.
void DragAndDropSystem::Update() {
  if (!active || _lastView == _mainCamera->View()) return;
  _lastView = _mainCamera->View();
  GetObject().SetPosition(KeptOnScreen(GetObject().Position()));
}

bool DragAndDropSystem::Accepts(PointerEvent& event, bool condition) const {
  if (active && !_isBeingPlaced && condition) return true;
  // Callers count on this side effect: a refused event also takes the item off the pointer.
  event.pointerDrag = nullptr;
  return false;
}

void DragAndDropSystem::OnPointerDown(PointerEvent& event) {
  if (!Accepts(event, !_isDragging)) return;
  _originalPosition = GetObject().Position();
  // The world position serves the grab offset, the local one the way back.
  _originalLocalPosition = GetObject().LocalPosition();
  GetObject().SetSiblingIndex(0);
  _wasPointerDown = true;
  _moveAnimationController->OnPointerDown(event);
}

void DragAndDropSystem::OnBeginDrag(PointerEvent& event) {
  if (!Accepts(event, !_isDragging && _wasPointerDown)) return;
  _isDragging = true;
  // Used up here, so each drag needs a press of its own.
  _wasPointerDown = false;
  CurrentDraggingObject = this;
  // From where the finger came down: by now a quick one may be far off the item.
  const Vec2 grabOffset = _originalPosition - _mainCamera->ScreenToWorld(event.pressPosition);
  // An item at 5 pressed at 4.5 has a grab offset of 0.5, so with no extra offset a pointer at 7
  // puts it at 7.5.
  _dragOffset = enableInternalDragOffset ? grabOffset + dragOffset : dragOffset;
  _collider->enabled = true;
  _moveAnimationController->OnBeginDrag(event);
}

void DragAndDropSystem::OnDrag(PointerEvent& event) {
  if (!Accepts(event, _isDragging) || !_moveAnimationController->IsAllowDrag(event)) return;
  if (killTweensOnDrag) tween::Kill(GetObject());
  GetObject().SetPosition(KeptOnScreen(PointerInWorld(event) + _dragOffset));
  // The item may hit itself at distance 0. By the default type check Predict calls that a miss, as
  // both sides have the same entity type.
  for (const RaycastHit& hit : HitsUnder(event)) {
    if (SquaredDistanceTo(*hit.object) <= kSnapTolerance) PlaceIfCorrect(*hit.object, event);
  }
}

void DragAndDropSystem::OnPointerUp(PointerEvent& event) {
  for (const RaycastHit& hit : HitsUnder(event)) {
    const float distance = SquaredDistanceTo(*hit.object);
    log::Info("OnPointerUp inside if : {}", distance);
    if (hit.object == &GetObject() || distance > kReleaseTolerance) continue;
    log::Info("OnPointerUps inside distance controller");
    PlaceIfCorrect(*hit.object, event);
  }
}

void DragAndDropSystem::OnEndDrag(PointerEvent& event) {
  if (!Accepts(event, _isDragging)) return;
  // A null target, from a forbidden drag or empty space, counts as a miss.
  Object* target = _moveAnimationController->IsAllowDrag(event) ? event.pointerEnter.Get() : nullptr;
  switch (Predict(target)) {
    case MoveResult::Correct: return Place(*target);
    case MoveResult::Miss: return DoForceMissDrag();
    case MoveResult::Wrong:
      _moveAnimationController->OnPointerUp(event);
      _moveAnimationController->StartExecuteWrongActionAnimation(_originalLocalPosition, *target, EndOfDrag(false));
  }
}

void DragAndDropSystem::DoForceMissDrag() {
  _moveAnimationController->OnPointerUp({});
  _moveAnimationController->StartExecuteMissActionAnimation(_originalLocalPosition, EndOfDrag(false));
}

void DragAndDropSystem::OnTriggerEnter(Collider& /*other*/) {
  tween::LocalMove(GetObject(), _originalLocalPosition, kBounceBackSeconds).Ease(OutBack);
  // The next OnDrag is then refused, which ends the drag while the item is still bouncing back.
  _isDragging = false;
}

Vec2 DragAndDropSystem::PointerInWorld(const PointerEvent& event) const {
  return _mainCamera->ScreenToWorld(event.position);
}

Vec2 DragAndDropSystem::KeptOnScreen(Vec2 position) const {
  const Vec2 half = GetObject().Get<Renderer>().Bounds().Size() / 2.f;
  const Rect view = _mainCamera->View();
  // In a view from 0 to 10, an item with a half size of 1 stops at 9. The lower bound is applied
  // last, so an item larger than the view keeps its lower edge on the view's.
  return glm::max(glm::min(position, view.max - half), view.min + half);
}

std::span<const RaycastHit> DragAndDropSystem::HitsUnder(const PointerEvent& event) {
  // The span points into a member array, so the next call overwrites it; hits beyond kMostHits do
  // not fit.
  return {_raycastHit2Ds.data(), size_t(Physics::Raycast(PointerInWorld(event), _raycastHit2Ds))};
}

float DragAndDropSystem::SquaredDistanceTo(const Object& other) const {
  const Vec2 way = other.Position() - GetObject().Position();
  return dot(way, way);
}

MoveResult DragAndDropSystem::Predict(const Object* target) const {
  const auto* condition = target ? target->Find<DragConditionBase>() : nullptr;
  // A numbered item 3 gets Correct over slot 3, Wrong over slot 4 and Miss over another item.
  if (!condition || !_dragCondition->IsDifferentEntityTypes(condition)) return MoveResult::Miss;
  return _dragCondition->CheckCondition(condition) ? MoveResult::Correct : MoveResult::Wrong;
}

void DragAndDropSystem::PlaceIfCorrect(Object& target, PointerEvent& event) {
  if (Predict(&target) != MoveResult::Correct) return;
  Place(target);
  event.pointerDrag = nullptr;
}

void DragAndDropSystem::Place(Object& target) {
  // One drag event can hit several matching targets; only the first gets through.
  if (std::exchange(_isBeingPlaced, true)) return;
  _moveAnimationController->StartExecuteRightActionAnimation(target, EndOfDrag(destroySelf));
  // Comes after EndOfDrag, which still needs this component to fill its captures.
  if (destroySelf) Destroy();
}

// Owned by the object, because this component may be gone by the time it runs.
MoveAnimationControllerBase::Chain DragAndDropSystem::EndOfDrag(bool destroysCollider) {
  MoveAnimationControllerBase::Chain chain;
  chain.Add(GetObject(), [self = Ref<DragAndDropSystem>(*this), collider = _collider, destroysCollider] {
    collider->enabled = true;
    // Another item may have become the current one during the animation, and must stay so.
    if (CurrentDraggingObject == self) CurrentDraggingObject = nullptr;
    // `self` is null once Place has destroyed the component, while the captured collider still
    // needs its cleanup.
    if (self) self->_isDragging = self->_isBeingPlaced = false;
    if (destroysCollider) collider->Destroy();
  });
  return chain;
}

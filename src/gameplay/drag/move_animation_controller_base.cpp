/*
 * Plays the pick-up, drag and drop of one item: its scale, sorting order and sound. A press starts
 * a scale tween that is kept and reused, and the start of a drag raises the child sprites and
 * notes their old orders. Each StartExecute method adds the controller's own last steps to the
 * caller's chain and hands it to a virtual Execute method. An override must run that chain, or the
 * sprites stay raised and a correct drop may go unreported.
 */
#include "gameplay/drag/move_animation_controller_base.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "gameplay/game_controller_base.h"
#include "shell/audio/audio_clip_extensions.h"

using namespace engine;

namespace {
constexpr float kLandingScale = 0.95f;
constexpr float kSettleSeconds = 0.1f;
}  // namespace

void MoveAnimationControllerBase::Created() {
  // The counter is shared by the items, so creating one starts it again from zero.
  IncrementSortOrder = 0;
  const auto renderers = GetObject().FindAllInChildren<SpriteRenderer>();
  ChildSpriteRenderers.assign(renderers.begin(), renderers.end());
}

void MoveAnimationControllerBase::Destroyed() { tween::Kill(GetObject()); }

void MoveAnimationControllerBase::OnPointerDown(const PointerEvent& /*event*/) {
  ActivateGetSound();
  if (_scaleTween.IsActive()) {
    _scaleTween.Restart();
  } else {
    // Made once and kept after it completes, so that OnPointerUp can play it backwards and the
    // next press can restart it.
    _scaleTween = tween::Scale(GetObject(), 1.f, getAnimDuration).AutoKill(false);
  }
}

void MoveAnimationControllerBase::OnPointerUp(const PointerEvent& /*event*/) { _scaleTween.PlayBackwards(); }

void MoveAnimationControllerBase::OnBeginDrag(const PointerEvent& /*event*/) {
  const auto isRaised = [this](const auto& renderer) { return renderer->sortingOrder == sortingOrder; };
  // Saving again while the sprites are still raised would overwrite the remembered orders with the
  // drag order. An item without sprites leaves here too.
  if (!overrideSortingOrder || JustClicked || std::ranges::all_of(ChildSpriteRenderers, isRaised)) return;
  OriginalSortingOrder.clear();
  for (const auto& renderer : ChildSpriteRenderers) {
    OriginalSortingOrder.push_back(std::exchange(renderer->sortingOrder, sortingOrder));
  }
}

void MoveAnimationControllerBase::StartExecuteRightActionAnimation(Object& target, Chain callback) {
  AddDropCallbacks(callback, false);
  if (executeRemoveCurrentObjectBeforeAction) {
    ReportPlacement();
  } else {
    // Last in the chain, after the sorting orders are back and JustClicked is cleared.
    callback.Add(*this, &MoveAnimationControllerBase::ReportPlacement);
  }
  ExecuteRightActionAnimation(target, std::move(callback));
}

void MoveAnimationControllerBase::StartExecuteWrongActionAnimation(Vec2 originalPosition, Object& target,
                                                                   Chain callback) {
  _scaleTween.PlayBackwards();
  AddDropCallbacks(callback, true);
  ExecuteWrongActionAnimation(originalPosition, target, std::move(callback));
}

void MoveAnimationControllerBase::StartExecuteMissActionAnimation(Vec2 originalPosition, Chain callback) {
  _scaleTween.PlayBackwards();
  AddDropCallbacks(callback, true);
  ExecuteMissActionAnimation(originalPosition, std::move(callback));
}

void MoveAnimationControllerBase::ExecuteRightActionAnimation(Object& target, Chain callback) {
  tween::Scale(GetObject(), kLandingScale, correctAnimDuration)
      .Ease(InSine)
      .OnComplete(*this, &MoveAnimationControllerBase::Settle);
  // Runs beside the scaling for the same time. The chain waits for the item to reach the target,
  // while Settle still has a tenth of a second to go.
  tween::Move(GetObject(), target.Position(), correctAnimDuration).OnComplete(*this, std::move(callback));
}

void MoveAnimationControllerBase::Settle() {
  ActivateRightSound();
  tween::Scale(GetObject(), 1.f, kSettleSeconds).Ease(InSine);
}

void MoveAnimationControllerBase::ExecuteWrongActionAnimation(Vec2 originalPosition, Object& /*target*/,
                                                              Chain callback) {
  // Unless overridden, a wrong drop is played as a miss, sound included.
  ExecuteMissActionAnimation(originalPosition, std::move(callback));
}

void MoveAnimationControllerBase::ExecuteMissActionAnimation(Vec2 /*originalPosition*/, Chain callback) {
  ActivateMissSound();
  callback();
}

void MoveAnimationControllerBase::AddDropCallbacks(Chain& callback, bool incrementSortOrder) {
  if (!JustClicked) callback.Add(*this, [this, incrementSortOrder] { ReturnSortingOrder(incrementSortOrder); });
  // Must come after ReturnSortingOrder, which reads the flag.
  callback.Add(*this, [this] { JustClicked = false; });
}

void MoveAnimationControllerBase::ReturnSortingOrder(bool incrementSortOrder) {
  if (!overrideSortingOrder || JustClicked) return;
  for (size_t i = 0; i < ChildSpriteRenderers.size(); ++i) {
    int& order = ChildSpriteRenderers[i]->sortingOrder;
    if (order != sortingOrder) continue;
    if (incrementSortOrder) {
      order = ++*IncrementSortOrder;
      ++sortingOrder;
    } else if (originalSortOrder != kOwnSortOrder) {
      order = originalSortOrder;
    } else if (i < OriginalSortingOrder.size()) {
      // Reached when no fixed order is set: a sprite that had 5 before the drag goes from 100 back
      // to 5. The size check covers a drop for which no orders were noted.
      order = OriginalSortingOrder[i];
    }
  }
}

void MoveAnimationControllerBase::ReportPlacement() { GameControllerBase::Instance->RemoveCurrentObject(GetObject()); }

float MoveAnimationControllerBase::GetAnimationBetweenObjects(Vec2 pos1, Vec2 pos2, float speed) {
  // With the top of the view at 5, a distance of 10 at speed 2 takes 10 / 5 / 2 = 1 second.
  return glm::distance(pos1, pos2) / Camera::Main().View().max.y / speed;
}

void MoveAnimationControllerBase::ActivateGetSound() {
  if (itemActionSounds) AudioClipExtensions::PlaySound(itemActionSounds->getSound());
}

void MoveAnimationControllerBase::ActivateRightSound() {
  if (itemActionSounds) AudioClipExtensions::PlaySound(itemActionSounds->rightSound);
}

void MoveAnimationControllerBase::ActivateWrongSound() {
  if (itemActionSounds) AudioClipExtensions::PlaySound(itemActionSounds->wrongSound());
}

void MoveAnimationControllerBase::ActivateMissSound() {
  if (itemActionSounds) AudioClipExtensions::PlaySound(itemActionSounds->missSound());
}

#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/input/events.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/drag/item_sounds.h"

// How a draggable item looks and sounds when it is grabbed and dropped. It reports a correct drop to the level.
class MoveAnimationControllerBase : public engine::Component {
 public:
  // What is to happen, in order, once a drop's animation is over.
  using Chain = engine::Event<>;
  static constexpr int kOwnSortOrder = -1;

  // The order of the item dropped last, so that each lies above the ones before.
  static inline engine::RunScoped<int> IncrementSortOrder;

  // While set, the sorting orders are left alone. Every finished drop clears it.
  bool JustClicked = false;
  // Reports a correct drop when the move begins instead of when it ends.
  bool executeRemoveCurrentObjectBeforeAction = false;
  std::shared_ptr<ItemActionSoundsScriptableObject> itemActionSounds;
  bool overrideSortingOrder = true;
  // While dragged, and once placed.
  int sortingOrder = 100;
  int originalSortOrder = kOwnSortOrder;
  // In seconds.
  float getAnimDuration = 0.1f;
  float correctAnimDuration = 0.5f;

  virtual void OnPointerDown(const engine::PointerEvent& event);
  virtual void OnPointerUp(const engine::PointerEvent& event);
  virtual void OnBeginDrag(const engine::PointerEvent& event);
  virtual bool IsAllowDrag(const engine::PointerEvent& /*event*/) { return true; }

  void StartExecuteRightActionAnimation(engine::Object& target, Chain callback);
  void StartExecuteWrongActionAnimation(engine::Vec2 originalPosition, engine::Object& target, Chain callback);
  void StartExecuteMissActionAnimation(engine::Vec2 originalPosition, Chain callback);

  void ActivateGetSound();
  // Seconds for a move at `speed` half screen heights a second.
  static float GetAnimationBetweenObjects(engine::Vec2 pos1, engine::Vec2 pos2, float speed);

 protected:
  void Created() override;
  void Destroyed() override;
  virtual void ExecuteRightActionAnimation(engine::Object& target, Chain callback);
  virtual void ExecuteWrongActionAnimation(engine::Vec2 originalPosition, engine::Object& target, Chain callback);
  // The item stays where it was let go.
  virtual void ExecuteMissActionAnimation(engine::Vec2 originalPosition, Chain callback);
  virtual void ReturnSortingOrder(bool incrementSortOrder);

  void ActivateRightSound();
  void ActivateWrongSound();
  void ActivateMissSound();

  std::vector<engine::Ref<engine::SpriteRenderer>> ChildSpriteRenderers;
  // As they were when the drag began.
  std::vector<int> OriginalSortingOrder;

 private:
  void AddDropCallbacks(Chain& callback, bool incrementSortOrder);
  void Settle();
  void ReportPlacement();

  engine::Tween _scaleTween;
};

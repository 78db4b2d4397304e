/*
 * Walks the scene from the top object down, gathers what is to be drawn, sorts it and paints it in
 * that order. Each object works on its own copy of the inherited state, so what a canvas, group or
 * mask changes reaches its descendants but not its siblings.
 */
#include "engine/render/visuals.h"

#include "engine/core/guard.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

struct Inherited : Visual {
  bool canvasIsOff = false;
};

void EnterRect(const Object& object, Inherited& state) {
  const RectTransform* rect = object.FindRect();
  // `state.rect` is still the parent's here and is replaced only at the end, since both the pivot
  // and the new rectangle are measured in it.
  const Vec2 position = rect ? rect->PivotIn(state.rect) : object.LocalPosition();
  state.localToScreen = state.localToScreen * Affine::From(position, object.localRotation, object.localScale);
  state.rect = rect ? rect->LocalRectIn(state.rect) : Rect{};
}

void EnterCanvas(Canvas& canvas, Inherited& state) {
  const bool isOverlay =
      state.canvas ? state.key.layer == SortingLayer::Overlay : canvas.renderMode == RenderMode::ScreenSpaceOverlay;
  // A nested canvas keeps the key of the one above unless it overrides sorting, and even then it
  // cannot leave the overlay layer.
  if (!state.canvas || canvas.overrideSorting) {
    state.key = {isOverlay ? SortingLayer::Overlay : canvas.sortingLayer, canvas.sortingOrder};
  }
  state.canvas = &canvas;
  // Once set, this stays set: an enabled canvas inside a disabled one is off too.
  state.canvasIsOff |= !canvas.enabled;
}

void EnterComponent(Component& component, Inherited& state) {
  // Canvases come before the test for `enabled`, because a disabled one must still switch off what
  // lies beneath it.
  if (auto* canvas = component.As<Canvas>()) return EnterCanvas(*canvas, state);
  if (!component.enabled) return;
  if (const auto* group = component.As<CanvasGroup>()) {
    state.alpha *= group->alpha;
    state.blocksRaycasts &= group->blocksRaycasts;
  } else if (component.As<RectMask>()) {
    state.clip = state.clip.Intersection(state.localToScreen.Bounds(state.rect));
  }
}

void Collect(const Object& object, Inherited state, std::vector<Visual>& visuals) {
  EnterRect(object, state);
  // A pass of its own, so that a mask or group also affects a graphic listed before it on the same
  // object.
  for (const auto& component : object.Components()) EnterComponent(*component, state);

  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* renderer = component->As<Renderer>()) {
      const SortKey key{renderer->sortingLayer, renderer->sortingOrder};
      // A Renderer takes its transform and rectangle from above, but no canvas sorting, alpha or
      // mask.
      visuals.push_back({renderer, nullptr, state.localToScreen, state.rect, {{}, Screen::Size()}, key});
    } else if (auto* graphic = component->As<Graphic>(); graphic && state.canvas && !state.canvasIsOff) {
      visuals.emplace_back(static_cast<const Visual&>(state)).drawable = graphic;
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActiveSelf()) Collect(object.Child(i), state, visuals);
  }
}

}  // namespace

std::vector<Visual> CollectVisuals() {
  Inherited top;
  top.localToScreen = Camera::Main().WorldToScreenMatrix();
  top.clip = {{}, Screen::Size()};
  std::vector<Visual> visuals;
  Collect(Scenes::Top(), top, visuals);
  // Being stable, the sort leaves equal keys in tree order, so children paint over their parents
  // and later siblings over earlier ones.
  std::ranges::stable_sort(visuals, {}, &Visual::key);
  return visuals;
}

void PaintScene(DrawList& list) {
  list.size = Screen::Size();
  list.background = Camera::Main().background;
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();

  Painter painter(list);
  for (const Visual& visual : CollectVisuals()) {
    if (visual.alpha <= 0 || visual.clip.IsEmpty() || !visual.localToScreen.IsInvertible()) continue;
    painter.Begin(visual.localToScreen, visual.rect, visual.clip,
                  visual.drawable->tint * kWhite.WithAlpha(visual.alpha));
    Guard(visual.drawable, [&] { visual.drawable->Draw(painter); });
  }
}

}  // namespace engine

/*
 * Builds a bar that is hidden by its group's alpha while the object stays active; the first
 * ShowFill reveals it, even at a progress of zero.
 */
#include "content/fill_bar.h"

#include "engine/render/canvas.h"

using namespace engine;

Object& CreateFillBar(const Template& build, Object& parent, float scale) {
  Object& bar = Instantiate(build, &parent);
  bar.SetScale(scale);
  bar.Add<CanvasGroup>().alpha = 0;
  return bar;
}

void ShowFill(Object& bar, float progress) {
  bar.Get<CanvasGroup>().alpha = 1;
  FillOf(bar).fillAmount = progress;
}

Image& FillOf(Object& bar) { return Ref<Object>(bar.FindChild("progress"))->Get<Image>(); }

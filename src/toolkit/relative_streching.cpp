/*
 * Sets the size every frame from the proportions stored at the start, so rounding does not build
 * up.
 */
#include "toolkit/relative_streching.h"

#include "engine/core/object.h"

using namespace engine;

namespace EngineUtils {

void RelativeStreching::Start() {
  initWidth = GetObject().Rect().sizeDelta.x;
  initHeight = GetObject().Rect().sizeDelta.y;
}

void RelativeStreching::Update() {
  Vec2& size = GetObject().Rect().sizeDelta;
  if (width != 0) {
    // A start size of 200 by 100 and a width of 300 give 300 by 150.
    size = {width, width * initHeight / initWidth};
  } else if (height != 0) {
    size = {height * initWidth / initHeight, height};
  }
}

}  // namespace EngineUtils

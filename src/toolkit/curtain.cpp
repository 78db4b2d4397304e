/*
 * Finds a curtain's overlay and picks its resting colour; black and white get alpha 0, while a
 * custom colour keeps its own alpha.
 */
#include "toolkit/curtain.h"

namespace EngineUtils::Curtain {

using namespace engine;

Image& OverlayOf(const Object& curtain) { return Ref<Object>(curtain.FindChild("Image"))->Get<Image>(); }

Color RestingColor(OriginColor origin, Color custom) {
  if (origin == OriginColor::Custom) return custom;
  return (origin == OriginColor::White ? kWhite : kBlack).WithAlpha(0);
}

}  // namespace EngineUtils::Curtain

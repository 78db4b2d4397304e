/*
 * Swaps the app's rotation rules for the scene's own and later puts them back. ResetOrientation
 * writes what ApplyOrientation saved, so it needs an apply before it, and _hasOwnOrientation must
 * not change between the two.
 */
#include "parents/for_parents_settings.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using namespace engine;

void ForParentsSettings::ApplyOrientation() {
  if (!_hasOwnOrientation) return;
  AutoRotation& rotation = AutoRotation::Current();
  const ForParentsSceneOrientation& own = _forParentsSceneOrientation;
  // Each exchange saves the old value while writing the new one. A second apply without a reset
  // would save the scene's own rules as the originals.
  _originalLeft = std::exchange(rotation.toLandscapeLeft, own.OrientationLeft);
  _originalRight = std::exchange(rotation.toLandscapeRight, own.OrientationRight);
  _originalTop = std::exchange(rotation.toPortrait, own.OrientationTop);
  _originalUpsideDown = std::exchange(rotation.toPortraitUpsideDown, own.OrientationBottom);
  _originalOrientation = std::exchange(rotation.orientation, ScreenOrientation::AutoRotation);
}

void ForParentsSettings::ResetOrientation() const {
  if (!_hasOwnOrientation) return;
  AutoRotation::Current() = {.toPortrait = _originalTop,
                             .toPortraitUpsideDown = _originalUpsideDown,
                             .toLandscapeLeft = _originalLeft,
                             .toLandscapeRight = _originalRight,
                             .orientation = _originalOrientation};
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents

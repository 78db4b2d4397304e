#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"
#include "engine/tween/tween.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// An endless strip of pictures. A copy of the last stands before the first and a copy of the first after the last, and
// on reaching a copy the strip jumps to the real one.
class SwipeableGallery : public engine::Component {
 public:
  // Its first child, an image, is the model for every slide.
  engine::Ref<engine::Object> _container;
  // Its first two children each have an arrow button as their first child.
  engine::Ref<engine::Object> _navigation;
  bool _autoplay = false;
  float _autoplayInterval = 2;
  bool _hasNavigation = true;
  // Spaces the slides by the gallery's width rather than by the pictures'.
  bool _isScalable = false;
  engine::Easing _transitionEase = engine::OutSine;
  float _transitionTime = 0.3f;
  float _padding = 40;
  // Takes in the two copies when the strip is built.
  std::vector<engine::Sprite> _images;

  void SetContent(const std::vector<std::shared_ptr<engine::Texture>>& content);
  // Back to the size it was created with.
  void ResetSize();
  // By that many slides. Ignored while the strip is moving, and when it would run off an end.
  void Move(int direction);

 protected:
  void Created() override;

 private:
  void RemoveSlides();
  void BuildStrip();
  void AddSlide(int index);
  void FinishMove();
  void JumpTo(int index);
  float OffsetOf(int index) const { return -_container->Child(index).LocalPosition().x; }
  void SetArrowsInteractable(bool interactable);

  std::optional<engine::Vec2> _size;
  float _stepWidth = 0;
  int _currentImageIndex = 0;
  bool _isMoving = false;
  engine::Tween _move;
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine

#pragma once

#include "engine/core/object.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// A spinning circle on a backdrop, both images.
class Preloader : public engine::Component {
 public:
  // Seconds per turn.
  float _speed = 1;
  engine::Ref<engine::Object> _circle;

  // Every call is followed by a Hide ten seconds later, whatever happens in between.
  void Show();
  void Hide();

 private:
  engine::Task HideAfterTimeout();
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine

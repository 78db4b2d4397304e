/*
 * Shows and hides its object by switching the active flag.
 */
#pragma once

#include "engine/core/object.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// Starts hidden.
class Popup : public engine::Component {
 public:
  virtual void Show() { GetObject().SetActive(true); }
  virtual void Hide() { GetObject().SetActive(false); }

 protected:
  // Does not go through Hide, so what a subclass adds there does not run on creation.
  void Created() override { GetObject().SetActive(false); }
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine

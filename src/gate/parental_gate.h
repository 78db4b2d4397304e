#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ParentalGateMathUtils {

// Stands before whatever only a grown-up should reach.
class ParentalGate : public engine::Component {
 public:
  // Null until the main menu has opened for the first time.
  static engine::Ref<ParentalGate> GetInstance(bool participateInABTest = false);

  // One of the callbacks runs when the gate has closed again; either may be empty.
  virtual void Show(engine::Callback<> callbackOnSuccess, engine::Callback<> callbackOnFail,
                    bool withAnimation = true) = 0;
};

}  // namespace ParentalGateMathUtils

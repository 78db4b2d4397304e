#pragma once

#include "engine/core/component.h"

namespace EngineUtils {

// Holds one side of its rectangle at a given length, and the other at the proportion it started with.
class RelativeStreching : public engine::Component {
 public:
  // 0 leaves a side free. With both set, the width wins.
  float width = 0;
  float height = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  float initWidth = 0;
  float initHeight = 0;
};

}  // namespace EngineUtils

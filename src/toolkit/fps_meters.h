#pragma once

#include "engine/text/text.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// Shows the frame rate in the text on its object.
class FPSMeter : public engine::Component {
 public:
  // Called twice in quick succession, it reloads the scene.
  void Restart();

 protected:
  void Created() override { _fps = GetObject().Get<engine::Text>(); }
  void Update() override;

 private:
  engine::Ref<engine::Text> _fps;
  float _deltaTime = 0;
  double _lastTapTime = 0;
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine

namespace EngineUtils {

// Shows the frame rate, and stays through every later scene.
class FpsStats : public engine::Component {
 public:
  engine::Ref<engine::Text> fpsText;

 protected:
  void Start() override;
  void Update() override;

 private:
  float deltaTime = 0;
};

}  // namespace EngineUtils

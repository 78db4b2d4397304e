#pragma once

#include <vector>

#include "engine/render/image.h"

// A ring of pictures that light up as a pack arrives.
class LoadingIndicator : public engine::Component {
 public:
  static constexpr engine::Color kDim{1, 1, 1, 0.1f};

  float targetProgress = 0;
  // How far ColorImages has come.
  float currentProgress = 0;
  // In the order they light up.
  std::vector<engine::Ref<engine::Image>> images;

  // Ignored outside the main menu, and once the gallery is opening.
  void SetFillAmount(float value);
  void TurnOfIndicator();
  // Lights the pictures one after another.
  engine::Task ColorImages(float targetValue);

 private:
  void UpdateImages(float progress);
  float Threshold(size_t image) const { return float(image) / float(images.size()); }
};

#pragma once

#include <string_view>

#include "engine/render/image.h"

// Shows how Locale finds a picture in the folder of a language.
class LocaleSample : public engine::Component {
 public:
  engine::Ref<engine::Image> tempImage;

  // Stores the short code for good, and shows the picture of its language.
  void OnButtonPressed(std::string_view code);
};

#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"

// The pack name and the title of a menu card, for others to read.
class PackInfoProvider : public engine::Component {
 public:
  std::string packName;
  engine::Ref<engine::Image> packNameImage;
  engine::Color textColor;
  engine::Ref<engine::Text> packNameRichText;

  const std::string& PackName() const { return packName; }
  engine::Ref<engine::Image> PackaNameImage() const { return packNameImage; }
  engine::Ref<engine::Text> RichTextPackName() const { return packNameRichText; }
};

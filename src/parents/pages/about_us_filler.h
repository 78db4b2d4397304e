/*
 * Declares a filler whose texts are set in Init, while its picture arrives separately through
 * OnUpdate.
 */
#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "parents/pages/page_filler.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

// Shows a HomeContent.
class AboutUsFiller : public PageFiller {
 public:
  engine::Ref<engine::Text> _heading;
  engine::Ref<engine::Text> _paragraph;
  // Init leaves it untouched; it changes only when OnUpdate brings a texture.
  engine::Ref<engine::Image> _image;

 protected:
  void Init() override;

 private:
  void OnUpdate(Picture texture);
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages

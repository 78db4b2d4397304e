/*
 * Fills the texts at once and the picture whenever ImgData reports one. Init must subscribe after
 * fetching the content, as the event belongs to it.
 */
#include "parents/pages/about_us_filler.h"

#include "engine/core/log.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using namespace engine;

void AboutUsFiller::Init() {
  log::Info("AboutUsFiller Init");
  const auto& content = Content<HomeContent>();
  _heading->text = content.Heading;
  _paragraph->text = content.Paragraph;
  AddExistingLinks(_paragraph->GetObject(), content.Paragraph);
  content.ImgData->OnUpdate.Add(*this, &AboutUsFiller::OnUpdate);
}

// Each further texture replaces the sprite made from the last.
void AboutUsFiller::OnUpdate(Picture texture) {
  log::Info("AboutUsFiller OnUpdate");
  _image->sprite = Sprite::Whole(std::move(texture));
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages

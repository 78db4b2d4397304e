#pragma once

#include <map>

#include "parents/pages/page_filler.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

// Shows a ProductsContent, as far as it has blocks.
class HomeFiller : public PageFiller {
 public:
  // Child 0 of child 0 carries the gallery.
  std::vector<engine::Ref<engine::Object>> _imageBlocks;
  // The children hold the heading and the paragraph, and then are the plain button (label) and the icon button (icon,
  // label). A button carries a LinkOpener, which owns the handler of its click.
  std::vector<engine::Ref<engine::Object>> _textBlocks;

 protected:
  void Init() override;

 private:
  void FillBlock(engine::Object& block, const PromoBlockContent& promo);
  engine::Object& ShowButton(engine::Object& block, const PromoBlockContent& promo);
  void BindButton(engine::Object& button, const std::string& url);
  void OnUpdate(Picture texture);
  void OnUpdateGallery(Picture texture);

  // The icon images by path; blocks may share an icon.
  std::multimap<std::string, engine::Ref<engine::Object>> _buttons;
  // The first button of each address.
  std::map<std::string, engine::Ref<engine::Object>> _buttons2;
  // Announced and not yet arrived.
  int _galleryImageCount = 0;
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages

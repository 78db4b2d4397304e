#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "parents/for_parents_settings.h"
#include "parents/pages/page_filler.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

class DownloadsController : public PageSetup {};

// Shows a DownloadsContent. A first tap arms an item for two seconds, and a second tap within them deletes it.
class DownloadsFiller : public PageFiller {
 public:
  engine::Ref<engine::Text> _heading;
  engine::Ref<engine::Text> _paragraph;
  engine::Ref<engine::Object> _deleteButton;
  // Starts with one item. An item is an image with a button, and its child 0 is the bin sign.
  engine::Ref<engine::Object> _itemContainer;
  engine::Template _itemTemplate;

  void OnDeleteAll();
  void OnClick(engine::Object& item);

 protected:
  void Start() override;
  void Init() override;

 private:
  void FillItem(engine::Object& item, const DownloadsIcon& icon);
  engine::Task Arm(engine::Ref<engine::Object> item);
  void Remove(engine::Object& item);
  void RemoveAll();

  engine::Ref<engine::Image> _icon;
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages

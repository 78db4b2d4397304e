#pragma once

#include "parents/pages/page_filler.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

// Shows the store's built-in FaqContent, and the remote one when it comes. Its children are any leading objects, the
// rows, and one trailing object. A row's question is at child 0/0/0/0, and its answer at child 1/0.
class FaqFiller : public PageFiller {
 public:
  std::shared_ptr<FaqContent> _offlineAmazon;
  std::shared_ptr<FaqContent> _offlineAndroid;
  std::shared_ptr<FaqContent> _offlineIOS;
  engine::Ref<engine::Object> _firstDropDown;

 protected:
  void Created() override;
  void Init() override { Show(Content<FaqContent>()); }

 private:
  const FaqContent& OfflineContent() const;
  void Show(const FaqContent& content);
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages

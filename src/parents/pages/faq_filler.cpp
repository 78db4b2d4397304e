#include "parents/pages/faq_filler.h"

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "toolkit/platform_utils.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using namespace engine;
using namespace VTToolkitUtilities::AppUtils::PlatformUtils;

namespace {

void FillRow(Object& row, const DropDownContent& entry) {
  row.SetActive(true);
  row.Child(0).Child(0).Child(0).Child(0).Get<Text>().text = entry.Heading;
  Object& answer = row.Child(1).Child(0);
  answer.Get<Text>().text = entry.Paragraph;
  PageFiller::AddExistingLinks(answer, entry.Paragraph);
}

}  // namespace

void FaqFiller::Created() {
  Show(OfflineContent());
  PageFiller::Created();
}

const FaqContent& FaqFiller::OfflineContent() const {
  switch (Utils::GetPlatform()) {
    case AppPlatform::IOS: return *_offlineIOS;
    case AppPlatform::Android: return *_offlineAndroid;
    case AppPlatform::Amazon: return *_offlineAmazon;
    default: return Content<FaqContent>();
  }
}

void FaqFiller::Show(const FaqContent& content) {
  log::Info("FaqFiller Init");
  size_t filled = 0;
  for (int i = 0; i + 1 < GetObject().ChildCount(); ++i) {
    Object& child = GetObject().Child(i);
    if (filled == content.DropDowns.size()) {
      child.SetActive(false);
    } else if (filled > 0 || _firstDropDown == &child) {
      FillRow(child, content.DropDowns[filled++]);
    }
  }
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages

#pragma once

#include "engine/core/object.h"
#include "parents/content/page_content.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

// Copies a content asset into its page whenever the asset reports an update.
class PageFiller : public engine::Component {
 public:
  std::shared_ptr<IParentalContent> _remoteContent;

  // Makes the web links of `text` open when they are tapped in the object's text.
  static void AddExistingLinks(engine::Object& textObject, std::string_view text);
  // The addresses of the http and https link tags, in order.
  static std::vector<std::string> ExtractUrls(std::string_view input);

 protected:
  void Created() override { _remoteContent->OnUpdate.Add(*this, &PageFiller::Init); }
  void Destroyed() override { _remoteContent->OnUpdate.Remove(*this, &PageFiller::Init); }
  virtual void Init() = 0;

  // Throws when the asset is of another type.
  template <class T>
  T& Content() const {
    return dynamic_cast<T&>(*_remoteContent);
  }
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages

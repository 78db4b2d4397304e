#include "parents/pages/page_filler.h"

#include "parents/links/link_opener_rich_text.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using namespace engine;

using ::VTToolkitUtilities::VTToolkitUtilities::RichText::LinkOpenerRichText;

void PageFiller::AddExistingLinks(Object& textObject, std::string_view text) {
  for (const std::string& url : ExtractUrls(text)) {
    auto* opener = textObject.Find<LinkOpenerRichText>();
    (opener ? *opener : textObject.Add<LinkOpenerRichText>()).AddLink(url);
  }
}

// By hand, because std::regex recurses once per character and the text comes from the network.
std::vector<std::string> PageFiller::ExtractUrls(std::string_view input) {
  constexpr std::string_view kOpening = "<link=\"", kClosing = "\">";
  std::vector<std::string> urls;
  for (size_t at = input.find(kOpening); at != input.npos; at = input.find(kOpening)) {
    input.remove_prefix(at + kOpening.size());
    const std::string_view url = input.substr(0, input.find('"'));
    const auto hasScheme = [&](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    if ((hasScheme("http://") || hasScheme("https://")) && input.substr(url.size()).starts_with(kClosing)) {
      urls.emplace_back(url);
    }
  }
  return urls;
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages

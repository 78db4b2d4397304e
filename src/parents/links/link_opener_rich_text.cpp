/*
 * Finds the link under the pointer and passes its id to LinkOpener on a click. Dimming works by
 * editing the text itself: pressing inserts _alphaTag, and release or exit removes it. For the
 * Amazon store, Start first moves text and table to the other domain.
 */
#include "parents/links/link_opener_rich_text.h"

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"

namespace VTToolkitUtilities::VTToolkitUtilities::RichText {

using namespace engine;

std::optional<TextLink> LinkUnder(const Object& textObject, const PointerEvent& event) {
  const Vec2 point = textObject.LocalToWorld().Inverse().Point(Camera::Main().ScreenToWorld(event.position));
  return textObject.Get<Text>().LinkAt(point);
}

void LinkOpenerRichText::Start() {
  if (Settings::Current().store != Store::Amazon) return;
  ReplaceInText(".net", ".com");
  // That rewrote the link ids too, so the table follows. Only the maker's own site exists under both domains.
  for (LinkDictionary row : std::vector(_linkDictionaries)) {
    // The loop runs over a copy, since push_back on the table itself would invalidate its
    // iterators. The old rows stay; a foreign site gets a new id but keeps its real address.
    if (row.LinkId.find(".net") == std::string::npos) continue;
    row.LinkId = ReplaceAll(row.LinkId, ".net", ".com");
    if (row.AmazonLink.starts_with(Settings::Current().site)) row.AmazonLink = row.LinkId;
    _linkDictionaries.push_back(row);
  }
}

void LinkOpenerRichText::OnPointerClick(PointerEvent& event) {
  if (const auto link = LinkUnder(GetObject(), event)) OnButtonClick(link->id);
}

void LinkOpenerRichText::OnPointerDown(PointerEvent& event) {
  // The leading bracket anchors the match to text right after a tag, so the same word in running
  // prose is not dimmed.
  if (const auto link = LinkUnder(GetObject(), event)) ReplaceInText(">" + link->text, ">" + _alphaTag + link->text);
}

void LinkOpenerRichText::Undim() { ReplaceInText(_alphaTag, ""); }

void LinkOpenerRichText::ReplaceInText(const std::string& from, const std::string& to) {
  std::string& text = GetObject().Get<Text>().text;
  text = ReplaceAll(text, from, to);
}

}  // namespace VTToolkitUtilities::VTToolkitUtilities::RichText

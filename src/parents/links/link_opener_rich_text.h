#pragma once

#include "engine/input/events.h"
#include "engine/text/markup.h"
#include "parents/links/link_opener.h"

namespace VTToolkitUtilities::VTToolkitUtilities::RichText {

// The link of the object's text that lies under the pointer.
std::optional<engine::TextLink> LinkUnder(const engine::Object& textObject, const engine::PointerEvent& event);

// Opens the links of the text beside it, and dims one while it is pressed.
class LinkOpenerRichText : public AppUtils::Engine::LinkOpener,
                           public engine::IPointerClickHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
 public:
  std::string _alphaTag = "<alpha=#BB>";

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent&) override { Undim(); }
  void OnPointerEnter(engine::PointerEvent&) override {}
  void OnPointerExit(engine::PointerEvent&) override { Undim(); }

 protected:
  void Start() override;

 private:
  void Undim();
  void ReplaceInText(const std::string& from, const std::string& to);
};

}  // namespace VTToolkitUtilities::VTToolkitUtilities::RichText

#pragma once

#include "scenes/parents/widgets.h"

namespace parents_ui {

// What every page has. The caller adds the page's PageSetup.

// A column that grows with its content, starting with the title of that catalogue term.
engine::Object& AddPage(engine::Object& viewport, std::string name, std::string_view titleTerm);
// The links and the version; comes last.
void AddFooter(engine::Object& page);

struct Callout {
  std::string heading;
  std::string paragraph;
  std::string buttonLabel;
  std::string linkId;
};
void AddCallout(engine::Object& parent, const Callout& callout);

}  // namespace parents_ui

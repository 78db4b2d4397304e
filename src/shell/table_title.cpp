#include "shell/table_title.h"

#include "engine/locale/catalogue.h"
#include "engine/text/text.h"

using namespace engine;

void TableTitle::Start() {
  Text& label = GetObject().Get<Text>();
  label.font = locale::CurrentLanguage() == "Thai" ? fontThai : fontGeneral;
  label.text = Title().text;
  label.visualOrder = Title().visualOrder;
  // Wrapped, a text stored as drawn would have its lines in the wrong order.
  if (label.visualOrder) label.wordWrap = false;
}

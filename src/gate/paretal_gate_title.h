#pragma once

#include "engine/core/component.h"
#include "engine/locale/language_table.h"
#include "engine/text/font.h"

namespace ParentalGateMathUtils {

// Gives the text on its object the gate's title, once, in the language of that moment.
class ParetalGateTitle : public engine::Component {
 public:
  static const engine::locale::TextTable quitGameLocalization;

  engine::Font fontGeneral;
  engine::Font fontThai;

  static const engine::locale::TableText& GetDefaultLanguageQuitTitle();

 protected:
  void Start() override;
};

}  // namespace ParentalGateMathUtils

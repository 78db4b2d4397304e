#pragma once

#include "shell/table_title.h"

namespace ParentalGateMathUtils {

// The gate popup's title, which asks to solve the sum. Its table and getter carry the same names as QuitGameTitle's,
// but hold the gate's own texts.
class ParetalGateTitle : public TableTitle {
 public:
  static const engine::locale::TextTable quitGameLocalization;

  // In the current language, else in English.
  static const engine::locale::TableText& GetDefaultLanguageQuitTitle();

 protected:
  const engine::locale::TableText& Title() const override { return GetDefaultLanguageQuitTitle(); }
};

}  // namespace ParentalGateMathUtils

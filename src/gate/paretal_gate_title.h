#pragma once

#include "shell/table_title.h"

namespace ParentalGateMathUtils {

class ParetalGateTitle : public TableTitle {
 public:
  static const engine::locale::TextTable quitGameLocalization;

  static const engine::locale::TableText& GetDefaultLanguageQuitTitle();

 protected:
  const engine::locale::TableText& Title() const override { return GetDefaultLanguageQuitTitle(); }
};

}  // namespace ParentalGateMathUtils

#pragma once

#include "shell/table_title.h"

namespace Vantoro::engine_utils::QuitGameTitle {

class QuitGameTitle : public TableTitle {
 public:
  static const engine::locale::TextTable quitGameLocalization;

  // In the current language, else in English.
  static const engine::locale::TableText& GetDefaultLanguageQuitTitle();

 protected:
  const engine::locale::TableText& Title() const override { return GetDefaultLanguageQuitTitle(); }
};

}  // namespace Vantoro::engine_utils::QuitGameTitle

#pragma once

#include "engine/core/component.h"
#include "engine/locale/language_table.h"
#include "engine/text/font.h"

namespace Vantoro::engine_utils::QuitGameTitle {

// Puts the quit question into the Text of its object, once, before its first frame.
class QuitGameTitle : public engine::Component {
 public:
  static const engine::locale::TextTable quitGameLocalization;

  engine::Font fontGeneral;
  engine::Font fontThai;

  // In the current language, else in English.
  static const engine::locale::TableText& GetDefaultLanguageQuitTitle();

 protected:
  void Start() override;
};

}  // namespace Vantoro::engine_utils::QuitGameTitle

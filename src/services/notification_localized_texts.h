#pragma once

#include "engine/locale/language_table.h"

namespace EngineUtils::NotificationLocalizedTexts {

struct Reminders {
  const char* instant = "";
  const char* later = "";
};

// By the language's name in lower case.
extern const engine::locale::LanguageTable<Reminders> textsByLanguage;

}  // namespace EngineUtils::NotificationLocalizedTexts

#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/locale/language_table.h"

// Sets the catalogue to the device's preferred language, before its first frame.
class LocaleHelper : public engine::Component {
 public:
  // clang-format off
  enum class SupportedLanguage {
    EnglishUS, Russian, Arabic, Bulgarian, Catalan, ChineseSimplified, ChineseTraditional, Croatian,
    Czech, Danish, Dutch, EnglishUK, Estonian, Filipino, Finnish, French,
    German, Greek, Hebrew, Hindi, Hungarian, Indonesian, Italian, Japanese,
    Korean, Latvian, Lithuanian, Malay, Norwegian, Polish, PortuguesePT, PortugueseBR,
    Romanian, Serbian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, Undefined,
  };
  // clang-format on

  // The first code that occurs anywhere in the device's tag wins, so "fil" must stay ahead of "fi".
  static const engine::locale::LanguageTable<SupportedLanguage> languageMapping;

  static SupportedLanguage GetSupportedLanguage();
  static std::string_view GetLanguageName(SupportedLanguage language);

 protected:
  void Start() override;

 private:
  static void SetLocLocalizationLanguage(SupportedLanguage language);
};

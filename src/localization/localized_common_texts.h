#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/locale/language_table.h"

// The common texts of one language.
struct CommonTexts {
  // In "privacy-terms", "!" stands for the "privacy-policy" text and "#" for the "terms-of-use" text.
  static constexpr std::array kKeys{"for-parents",  "start", "privacy-terms", "privacy-policy", "terms-of-use",
                                    "choose-level", "easy",  "normal",        "hard",           "more-apps",
                                    "next",         "open",  "get-now",       "choose",         "free"};

  std::optional<engine::locale::TableText> Find(std::string_view key) const;

  std::array<const char*, kKeys.size()> texts;
  bool visualOrder = false;
};

// Short interface texts shared by all of Vantoro's apps. They are compiled in and independent of the catalogue.
struct LocalizedCommonTexts {
  // By lower-case language name, as Locale::CurrentLanguage gives it.
  static const engine::locale::LanguageTable<const CommonTexts*> textsByLanguage;

  static const CommonTexts englishText, fillipinoText, swedishText, ukrainianText, spanishText, frenchText, slovakText,
      danishText, greekText, italianText, arabicText, bulgarianText, catalanText, simplifiedChineseText,
      traditionalChineseText, croatianText, czechText, dutchText, estonianText, finnishText, germanText, hebrewText,
      hindiText, hungarianText, russianText, indonesianText, japaneseText, koreanText, latvianText, malasianText,
      norwegianText, polishText, portugueseText, portugueseBrasilText, romanianText, serbianText, thaiText, turkishText,
      vietnameseText;
};

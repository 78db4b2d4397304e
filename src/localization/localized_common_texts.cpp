/*
 * Holds the lookup of a text within one language and the table that leads from a language name to
 * its texts. A caller first picks a CommonTexts by name, then asks it for a key.
 */
#include "localization/localized_common_texts.h"

// The position in kKeys is the position in texts: "easy" is at index 6, so texts[6] is returned.
// Both arrays must therefore keep the same order. An unknown key gives nullopt, and the "!" and
// "#" marks are not replaced here.
std::optional<engine::locale::TableText> CommonTexts::Find(std::string_view key) const {
  for (size_t i = 0; i < kKeys.size(); ++i) {
    if (kKeys[i] == key) return visualOrder ? engine::locale::Visual(texts[i]) : texts[i];
  }
  return std::nullopt;
}

// Stores only the addresses of the static texts, so it does not matter whether they are
// initialised before this table.
const engine::locale::LanguageTable<const CommonTexts*> LocalizedCommonTexts::textsByLanguage{
    "english",
    {
        {"arabic", &arabicText},
        {"bulgarian", &bulgarianText},
        {"catalan", &catalanText},
        {"czech", &czechText},
        {"danish", &danishText},
        {"german", &germanText},
        {"greek", &greekText},
        {"english", &englishText},
        {"spanish", &spanishText},
        {"estonian", &estonianText},
        {"finnish", &finnishText},
        {"fillipino", &fillipinoText},
        {"french", &frenchText},
        {"hebrew", &hebrewText},
        {"hindi", &hindiText},
        {"croatian", &croatianText},
        {"hungarian", &hungarianText},
        {"indonesian", &indonesianText},
        {"italian", &italianText},
        {"japanese", &japaneseText},
        {"korean", &koreanText},
        {"latvian", &latvianText},
        {"malayalam", &malasianText},
        {"malay", &malasianText},
        {"norwegian", &norwegianText},
        {"dutch", &dutchText},
        {"polish", &polishText},
        {"portuguese", &portugueseText},
        {"portuguese-brazil", &portugueseBrasilText},
        {"romanian", &romanianText},
        {"russian", &russianText},
        {"slovak", &slovakText},
        {"serbian", &serbianText},
        {"swedish", &swedishText},
        {"turkish", &turkishText},
        {"thai", &thaiText},
        {"ukrainian", &ukrainianText},
        {"vietnamese", &vietnameseText},
        {"chinese-traditional", &traditionalChineseText},
        {"chinese-simplified", &simplifiedChineseText},
    }};

#pragma once

#include <span>
#include <string_view>

namespace engine::locale {

struct Language {
  std::string_view name;         // as the catalogue reports it; in lower case it keys the tables that go by name
  std::string_view code;         // also names the language's file in texts/
  std::string_view isoName;      // three letters, ISO 639-2
  std::string_view windowsName;  // three letters, as Windows abbreviates it
};

// The languages of the game in the catalogue's order, English first.
std::span<const Language> Languages();

// Each gives null when nothing matches. A name may be in any case and in any of the spellings in use:
// "Chinese (Simplified)" and "Chinese-Simplified", "Filipino" and "Tagalog".
const Language* FindLanguageByName(std::string_view name);
const Language* FindLanguageByCode(std::string_view code);
// The language that serves a locale tag best: "de-AT" gives German and "zh-HK" Traditional Chinese.
const Language* FindLanguageByTag(std::string_view tag);

// The two three-letter abbreviations of a locale's language.
struct Culture {
  std::string_view threeLetterIsoLanguageName;      // "deu", "fil"
  std::string_view threeLetterWindowsLanguageName;  // "DEU", "CHS", "ZHH"
};

// A tag of none of the game's languages gives the invariant culture, "ivl".
Culture CultureOfTag(std::string_view tag);

}  // namespace engine::locale

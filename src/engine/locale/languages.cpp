/*
 * Holds the table of languages and finds a row by name, by code or by locale tag. Names and codes
 * are tried against the main table first and then against a table of other spellings, which leads
 * back to a code of the main one. Tags are cut into lower-case subtags, matched against the
 * variants, and otherwise judged by their language alone. CultureOfTag builds on the tag search.
 */
#include "engine/locale/languages.h"

#include <algorithm>
#include <string>

#include "engine/core/strings.h"
#include "engine/locale/language_table.h"

namespace engine::locale {
namespace {

// English must stay first, since the catalogue takes the front row as its default and fallback.
constexpr Language kLanguages[] = {
    {"English", "en", "eng", "ENU"},
    {"Russian", "ru", "rus", "RUS"},
    {"Arabic", "ar", "ara", "ARA"},
    {"Bulgarian", "bg", "bul", "BGR"},
    {"Catalan", "ca", "cat", "CAT"},
    {"Chinese-Simplified", "zh-CN", "zho", "CHS"},
    {"Chinese-Traditional", "zh-TW", "zho", "CHT"},
    {"Croatian", "hr", "hrv", "HRV"},
    {"Czech", "cs", "ces", "CSY"},
    {"Danish", "da", "dan", "DAN"},
    {"Dutch", "nl", "nld", "NLD"},
    {"English (United Kingdom)", "en-GB", "eng", "ENG"},
    {"Estonian", "et", "est", "ETI"},
    {"Fillipino", "tl", "fil", "FPO"},  // spelt as the tables that go by name spell it
    {"Finnish", "fi", "fin", "FIN"},
    {"French", "fr", "fra", "FRA"},
    {"German", "de", "deu", "DEU"},
    {"Greek", "el", "ell", "ELL"},
    {"Hebrew", "he", "heb", "HEB"},
    {"Hindi", "hi", "hin", "HIN"},
    {"Hungarian", "hu", "hun", "HUN"},
    {"Indonesian", "id", "ind", "IND"},
    {"Italian", "it", "ita", "ITA"},
    {"Japanese", "ja", "jpn", "JPN"},
    {"Korean", "ko", "kor", "KOR"},
    {"Latvian", "lv", "lav", "LVI"},
    {"Lithuanian", "lt", "lit", "LTH"},
    {"Malay", "ms", "msa", "MSL"},
    {"Norwegian", "nb", "nob", "NOR"},
    {"Polish", "pl", "pol", "PLK"},
    {"Portuguese", "pt", "por", "PTG"},
    {"Portuguese-Brazil", "pt-BR", "por", "PTB"},
    {"Romanian", "ro", "ron", "ROM"},
    {"Serbian", "sr", "srp", "SRB"},
    {"Slovak", "sk", "slk", "SKY"},
    {"Slovenian", "sl", "slv", "SLV"},
    {"Spanish", "es", "spa", "ESP"},
    {"Swedish", "sv", "swe", "SVE"},
    {"Thai", "th", "tha", "THA"},
    {"Turkish", "tr", "tur", "TRK"},
    {"Ukrainian", "uk", "ukr", "UKR"},
    {"Vietnamese", "vi", "vie", "VIT"},
};

// The keys must be in lower case, because FindLanguageByName lowers the name and the table matches
// exactly.
const LanguageTable<std::string_view> kCodeByOtherName{
    {"english (united states)", "en"},
    {"chinese (simplified)", "zh-CN"},
    {"chinese (traditional)", "zh-TW"},
    {"filipino", "tl"},
    {"tagalog", "tl"},
    {"portuguese (portugal)", "pt"},
    {"portuguese (brazil)", "pt-BR"},
};

// Phones still report retired and sister codes.
const LanguageTable<std::string_view> kCodeByOtherCode{
    {"fil", "tl"}, {"in", "id"}, {"iw", "he"}, {"nn", "nb"}, {"no", "nb"}, {"zh", "zh-CN"},
};

// A script or region that selects a variant of its language. The first match wins, so scripts come first.
struct Variant {
  // The first two are compared with lowered subtags and must be lower case; the code must be spelt
  // exactly as in kLanguages.
  std::string_view language, subtag, code;
};
// "zh-Hans-HK" meets hans before hk and so gives zh-CN, while "zh-HK" gives zh-TW.
constexpr Variant kVariants[] = {
    {"zh", "hans", "zh-CN"}, {"zh", "hant", "zh-TW"}, {"zh", "tw", "zh-TW"}, {"zh", "hk", "zh-TW"},
    {"zh", "mo", "zh-TW"},   {"pt", "br", "pt-BR"},   {"en", "gb", "en-GB"},
};

constexpr Culture kInvariantCulture{"ivl", "IVL"};
constexpr Culture kHongKongCulture{"zho", "ZHH"};

// "zh-Hant-TW" and "zh_hant_tw" both give zh, hant, tw. There is always a first one.
std::vector<std::string> Subtags(std::string_view tag) {
  // Starting with one empty subtag gives back() something to extend and keeps front() valid even
  // for an empty tag.
  std::vector<std::string> subtags(1);
  for (char letter : AsciiLower(tag)) {
    if (letter == '-' || letter == '_') {
      subtags.emplace_back();
    } else {
      subtags.back() += letter;
    }
  }
  return subtags;
}

bool HasSubtag(const std::vector<std::string>& subtags, std::string_view subtag) {
  // The search skips the first subtag, which is the language and not a script or region.
  return std::find(subtags.begin() + 1, subtags.end(), subtag) != subtags.end();
}

}  // namespace

// The rows live as long as the program, so pointers to them can be kept, compared and used as
// keys, as the catalogue does.
std::span<const Language> Languages() { return kLanguages; }

const Language* FindLanguageByName(std::string_view name) {
  const std::string lower = AsciiLower(name);
  for (const Language& language : kLanguages) {
    if (AsciiLower(language.name) == lower) return &language;
  }
  // "Portuguese (Brazil)" is not a name in the main table, but its lowered form leads to pt-BR
  // here. Find is used rather than Lookup, which would turn to a fallback row for an unknown name.
  const std::string_view* code = kCodeByOtherName.Find(lower);
  return code ? FindLanguageByCode(*code) : nullptr;
}

const Language* FindLanguageByCode(std::string_view code) {
  for (const Language& language : kLanguages) {
    // Case counts here: "pt-BR" matches and "pt-br" does not. FindLanguageByTag is the one that
    // takes either.
    if (language.code == code) return &language;
  }
  const std::string_view* usualCode = kCodeByOtherCode.Find(code);
  // Each code in the table of other codes leads to one in kLanguages, so this goes one step deep.
  // A new entry must keep to that, as a circle would never end.
  return usualCode ? FindLanguageByCode(*usualCode) : nullptr;
}

const Language* FindLanguageByTag(std::string_view tag) {
  const std::vector<std::string> subtags = Subtags(tag);
  for (const Variant& variant : kVariants) {
    if (subtags.front() == variant.language && HasSubtag(subtags, variant.subtag)) {
      return FindLanguageByCode(variant.code);
    }
  }
  // A region without a variant is ignored: "en_US" gives en, and "zh-SG" gives zh, which the other
  // codes turn into zh-CN.
  return FindLanguageByCode(subtags.front());
}

Culture CultureOfTag(std::string_view tag) {
  const Language* language = FindLanguageByTag(tag);
  if (!language) return kInvariantCulture;
  // Hong Kong shares the row of zh-TW but has a culture of its own. "zh-Hans-HK" has already
  // become zh-CN and keeps the culture of that row.
  if (language->code == "zh-TW" && HasSubtag(Subtags(tag), "hk")) return kHongKongCulture;
  return {language->isoName, language->windowsName};
}

}  // namespace engine::locale

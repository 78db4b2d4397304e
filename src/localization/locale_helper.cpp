/*
 * Picks the catalogue's language from the device's tag when the component starts.
 * GetSupportedLanguage turns the tag into an enumerator through languageMapping, and kNames turns
 * that into the name the catalogue is given. The tag comes straight from the device, so a code
 * stored with Locale::SetShortCode has no influence here. Adding a language means touching the
 * enum, kNames and languageMapping together.
 */
#include "localization/locale_helper.h"

#include "engine/core/log.h"
#include "engine/locale/catalogue.h"
#include "localization/language_paths.h"

using enum LocaleHelper::SupportedLanguage;

namespace {

// The first name is for the log only; the second is what SetCurrentLanguage receives, so it has to
// match the catalogue's spelling.
struct Names {
  std::string_view enumerator, catalogue;
};

// In the order of SupportedLanguage.
constexpr Names kNames[] = {
    {"EnglishUS", "English (United States)"},
    {"Russian", "Russian"},
    {"Arabic", "Arabic"},
    {"Bulgarian", "Bulgarian"},
    {"Catalan", "Catalan"},
    {"ChineseSimplified", "Chinese (Simplified)"},
    {"ChineseTraditional", "Chinese (Traditional)"},
    {"Croatian", "Croatian"},
    {"Czech", "Czech"},
    {"Danish", "Danish"},
    {"Dutch", "Dutch"},
    {"EnglishUK", "English (United Kingdom)"},
    {"Estonian", "Estonian"},
    {"Filipino", "Filipino"},
    {"Finnish", "Finnish"},
    {"French", "French"},
    {"German", "German"},
    {"Greek", "Greek"},
    {"Hebrew", "Hebrew"},
    {"Hindi", "Hindi"},
    {"Hungarian", "Hungarian"},
    {"Indonesian", "Indonesian"},
    {"Italian", "Italian"},
    {"Japanese", "Japanese"},
    {"Korean", "Korean"},
    {"Latvian", "Latvian"},
    {"Lithuanian", "Lithuanian"},
    {"Malay", "Malay"},
    {"Norwegian", "Norwegian"},
    {"Polish", "Polish"},
    {"PortuguesePT", "Portuguese (Portugal)"},
    {"PortugueseBR", "Portuguese (Brazil)"},
    {"Romanian", "Romanian"},
    {"Serbian", "Serbian"},
    {"Slovak", "Slovak"},
    {"Slovenian", "Slovenian"},
    {"Spanish", "Spanish"},
    {"Swedish", "Swedish"},
    {"Thai", "Thai"},
    {"Turkish", "Turkish"},
    {"Ukrainian", "Ukrainian"},
    {"Vietnamese", "Vietnamese"},
};
// Undefined comes last in the enum, so its value, 42, is the number of real languages. An
// enumerator added before it without a row here stops the build, but two swapped rows would go
// unnoticed.
static_assert(std::size(kNames) == size_t(Undefined));

// The enumerator's value is the row index. Undefined and values outside the enum fall past the end
// and get the EnglishUS row instead of reading beyond the array.
const Names& NamesOf(LocaleHelper::SupportedLanguage language) {
  return kNames[size_t(language) < std::size(kNames) ? size_t(language) : size_t(EnglishUS)];
}

}  // namespace

// A new code that contains a shorter one must come before it. Two codes may lead to one language,
// as "no" and "nb" do for Norwegian.
const engine::locale::LanguageTable<LocaleHelper::SupportedLanguage> LocaleHelper::languageMapping{
    {"en-US", EnglishUS},
    {"ru", Russian},
    {"ar", Arabic},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"zh-Hans", ChineseSimplified},
    {"zh-Hant", ChineseTraditional},
    {"hr", Croatian},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"en-GB", EnglishUK},
    {"et", Estonian},
    {"fil", Filipino},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"he", Hebrew},
    {"hi", Hindi},
    {"hu", Hungarian},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"ms", Malay},
    {"no", Norwegian},
    {"nb", Norwegian},
    {"pl", Polish},
    {"pt-PT", PortuguesePT},
    {"pt-BR", PortugueseBR},
    {"ro", Romanian},
    {"sr", Serbian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
};

LocaleHelper::SupportedLanguage LocaleHelper::GetSupportedLanguage() {
  const std::string tag = Locale::GetDeviceShortCode();
  engine::log::Info("!!!MyNativeBindings.GetPrefferedLanguage(): {}", tag);
  for (const auto& [code, language] : languageMapping) {
    // The search is case-sensitive and not tied to the start of the tag. For "zh-Hant-TW" the
    // entries before "zh-Hant" do not occur, so the result is ChineseTraditional.
    if (tag.find(code) == std::string::npos) continue;
    engine::log::Info("key: {} : {}", code, tag);
    return language;
  }
  // Tags without a match end here: "en-AU" contains neither "en-US" nor "en-GB", so it becomes
  // EnglishUS.
  return EnglishUS;
}

// The view points to a string literal, so it stays valid for the whole run.
std::string_view LocaleHelper::GetLanguageName(SupportedLanguage language) { return NamesOf(language).catalogue; }

void LocaleHelper::Start() {
  const SupportedLanguage language = GetSupportedLanguage();
  engine::log::Info("!!!Language Detected: {}", NamesOf(language).enumerator);
  SetLocLocalizationLanguage(language);
  // Reads the language back from the catalogue, so the log shows what it reports after the request
  // beside what was detected.
  engine::log::Info("{}", engine::locale::CurrentLanguage());
}

void LocaleHelper::SetLocLocalizationLanguage(SupportedLanguage language) {
  engine::locale::SetCurrentLanguage(GetLanguageName(language));
}

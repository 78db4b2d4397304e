#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/locale/languages.h"

// The text catalogue: the current language, and the texts of assets/texts by term. It starts in English.
namespace engine::locale {

// The term of the game's own name.
inline constexpr std::string_view kAppNameTerm = "app-name";

std::string CurrentLanguage();      // "English", "Portuguese-Brazil"
std::string CurrentLanguageCode();  // "en", "pt-BR"

// A name or code that matches no language leaves the current one as it is.
void SetCurrentLanguage(std::string_view name);
void SetCurrentLanguageCode(std::string_view code);

// Raised after the current language has become another.
Event<>& LanguageChanged();

// The code of a language name; empty when there is no such language.
std::string GetLanguageCode(std::string_view name);

// The names of the enabled languages, in the catalogue's order.
std::vector<std::string> GetAllLanguages();

// The name of the language that the device is set to: one of the catalogue's, "SerboCroatian" or "Unknown".
std::string DeviceLanguage();
Culture CurrentCulture();

// The text of a term in the current language, else in English, else empty. Always in logical order.
std::string Translate(std::string_view term);
// The same in the language of a code; an unknown code gives English.
std::string Translate(std::string_view term, std::string_view languageCode);

std::string GetAppName(std::string_view languageCode);

// The texts that a language has of its own, by term.
using Terms = std::map<std::string, std::string, std::less<>>;
const Terms& TermsOf(const Language& language);

}  // namespace engine::locale

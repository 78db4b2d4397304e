/*
 * Keeps the current language and looks up texts by term. One Catalogue service holds the
 * selection, the change event and the texts loaded so far. Translate goes through TextIn to
 * TermsOf, which reads a language's file on first use, and falls back on English when a term is
 * missing.
 */
#include "engine/locale/catalogue.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace engine::locale {
namespace {

const Language& English() { return Languages().front(); }

struct Catalogue {
  const Language* current = &English();
  Event<> changed;
  // Only the languages that have been asked for.
  std::map<const Language*, Terms> loaded;
};

void Select(const Language* language) {
  auto& catalogue = Service<Catalogue>();
  // An unknown language or the current one changes nothing and raises no event.
  if (!language || language == catalogue.current) return;
  // Set before the event is raised, so that listeners already read the new language.
  catalogue.current = language;
  catalogue.changed();
}

Terms ParseTerms(std::string_view file) {
  Terms terms;
  for (std::string_view line : SplitList(file, '\n')) {
    // Only the first equals sign divides: "a = b = c" gives the term "a" and the text "b = c".
    const size_t equals = line.find('=');
    if (line.starts_with('#') || equals == std::string_view::npos) continue;
    // emplace keeps the entry that is there, so the first of two lines with the same term wins.
    terms.emplace(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
  }
  return terms;
}

Terms LoadTerms(const Language& language) {
  const std::string path = fmt::format("texts/{}.txt", language.code);
  const std::optional<std::string> file = Resources::Read(path);
  // A missing file is reported but leads to an empty set of terms, which TermsOf keeps. Lookups
  // then go on to English.
  if (!file) log::Fault("Missing texts: {}", path);
  return ParseTerms(file.value_or(""));
}

std::string TextIn(const Language& language, std::string_view term) {
  const Terms& terms = TermsOf(language);
  // A term with an empty text counts as found and does not fall back on English.
  if (const auto found = terms.find(term); found != terms.end()) return found->second;
  // Languages are compared by address, so the argument must be an element of Languages(). English
  // is where the recursion ends.
  return &language == &English() ? "" : TextIn(English(), term);
}

}  // namespace

std::string CurrentLanguage() { return std::string(Service<Catalogue>().current->name); }
std::string CurrentLanguageCode() { return std::string(Service<Catalogue>().current->code); }

void SetCurrentLanguage(std::string_view name) { Select(FindLanguageByName(name)); }
void SetCurrentLanguageCode(std::string_view code) { Select(FindLanguageByCode(code)); }

Event<>& LanguageChanged() { return Service<Catalogue>().changed; }

std::string GetLanguageCode(std::string_view name) {
  const Language* language = FindLanguageByName(name);
  return std::string(language ? language->code : "");
}

std::vector<std::string> GetAllLanguages() {
  std::vector<std::string> names;
  for (const Language& language : Languages()) names.emplace_back(language.name);
  return names;
}

std::string DeviceLanguage() {
  const std::string& tag = Settings::Current().locale;
  if (const Language* language = FindLanguageByTag(tag)) return std::string(language->name);
  // No row of the language table serves this code, so its name is given here.
  return tag == "sh" || tag.starts_with("sh-") ? "SerboCroatian" : "Unknown";
}

// This follows the device's locale, not the language selected in the catalogue.
Culture CurrentCulture() { return CultureOfTag(Settings::Current().locale); }

std::string Translate(std::string_view term) { return TextIn(*Service<Catalogue>().current, term); }

std::string Translate(std::string_view term, std::string_view languageCode) {
  const Language* language = FindLanguageByCode(languageCode);
  return TextIn(language ? *language : English(), term);
}

std::string GetAppName(std::string_view languageCode) { return Translate(kAppNameTerm, languageCode); }

const Terms& TermsOf(const Language& language) {
  // A map's entries stay where they are when others are added, so references returned earlier
  // survive the loading of further languages.
  const auto [entry, isNew] = Service<Catalogue>().loaded.try_emplace(&language);
  if (isNew) entry->second = LoadTerms(language);
  return entry->second;
}

}  // namespace engine::locale

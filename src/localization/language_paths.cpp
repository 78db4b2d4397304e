/*
 * Turns a language code into a folder name and then into a resource path. A code stored in the
 * preferences wins over the device's tag, ShortCodeOfLanguage maps the code to a name, and the
 * name in lower case is the folder. Nothing is cached here, so a code stored with SetShortCode
 * counts from the next lookup on.
 */
#include "localization/language_paths.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "toolkit/my_native_bindings.h"

namespace {

// The codes that are more than a tag's first two letters.
constexpr std::string_view kLongCodes[] = {"zh-Hans", "zh-Hant", "pt-BR", "fil"};

// Paths arrive without an extension, so these four are tried in turn; a resource of another kind
// counts as absent.
bool ResourceExists(const std::string& path) {
  constexpr const char* kExtensions[] = {".png", ".ogg", ".json", ".txt"};
  return std::ranges::any_of(kExtensions,
                             [&](const char* extension) { return engine::Resources::Contains(path + extension); });
}

}  // namespace

// Codes may share a name, as "iw" and "he" do. The spelling matters beyond this table: "fil" gives
// "Fillipino", whose lower-case form is a key of LocalizedCommonTexts::textsByLanguage.
const engine::locale::LanguageTable<std::string_view> Locale::ShortCodeOfLanguage{
    {"ar", "Arabic"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fil", "Fillipino"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"iw", "Hebrew"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"id", "Indonesian"},
    {"in", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"ms", "Malay"},
    {"nb", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"pt-BR", "Portuguese-Brazil"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"hr", "Croatian"},
    {"sk", "Slovak"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"sr", "Serbian"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese-Simplified"},
    {"zh-Hans", "Chinese-Simplified"},
    {"zh-Hant", "Chinese-Traditional"},
    {"hu", "Hungarian"},
};

std::string Locale::CurrentLanguage() {
  const std::string_view* name = ShortCodeOfLanguage.Find(GetShortCode());
  // Find gives null for a code that has no name here, and the default language steps in.
  return engine::AsciiLower(name ? *name : defaultLanguage);
}

std::string Locale::GetDeviceShortCode() {
  return VTToolkitUtilities::NativeBindings::MyNativeBindings::GetPrefferedLanguage();
}

void Locale::SetShortCode(std::string_view code) { engine::Prefs::SetString(_shortCodeKey, code); }

std::string Locale::LocalizedPathForResources(std::string_view nameOfFile) {
  const std::string path = fmt::format("localization/{}/{}", CurrentLanguage(), nameOfFile);
  // The path is returned without its extension, and the fallback is not checked for existence.
  return ResourceExists(path) ? path : fmt::format("localization/{}/{}", defaultLanguage, nameOfFile);
}

std::string Locale::GetShortCode() {
  // A stored code is returned as it is, without being compared with the known codes.
  if (engine::Prefs::HasKey(_shortCodeKey)) return engine::Prefs::GetString(_shortCodeKey);
  const std::string tag = GetDeviceShortCode();
  // The long codes must be tried before the cut to two letters, which would lose the script or
  // region: "zh-Hant-TW" gives "zh-Hant", while "de-AT" matches none and gives "de".
  for (std::string_view code : kLongCodes) {
    if (tag.find(code) != std::string::npos) return std::string(code);
  }
  return tag.substr(0, 2);
}

/*
 * Overrides the catalogue's language for three cultures; for others it keeps whatever was set
 * before.
 */
#include "localization/language_changer.h"

#include "engine/locale/catalogue.h"

using namespace engine::locale;

void LanguageChanger::Start() {
  const Culture culture = CurrentCulture();
  // ZHH is the Windows name for Chinese in Hong Kong, which shares the zh-TW texts.
  if (culture.threeLetterWindowsLanguageName == "ZHH") {
    SetCurrentLanguageCode("zh-TW");
  } else if (culture.threeLetterWindowsLanguageName == "CHS") {
    SetCurrentLanguageCode("zh-CN");
  } else if (culture.threeLetterIsoLanguageName == "fil") {
    SetCurrentLanguage("Tagalog");
    SetCurrentLanguageCode("tl");
  }
}

/*
 * Tests the catalogue of translated terms: choosing a language by name or code, looking up terms,
 * and deriving language and culture from the device's locale tag. The current language is shared
 * state that each call changes for the next one. Restart returns it to English and makes changed
 * resource or locale settings take effect.
 */
#include "engine/locale/catalogue.h"

#include <filesystem>
#include <fstream>

#include "engine/locale/language_table.h"
#include "support/engine_test.h"

namespace engine::locale {
namespace {

class CatalogueTest : public EngineTest {};

TEST_F(CatalogueTest, EveryLanguageHasEveryTermAndNoOther) {
  ASSERT_EQ(Languages().size(), 42u);
  const Terms& english = TermsOf(Languages().front());
  for (const Language& language : Languages()) {
    const Terms& terms = TermsOf(language);
    // Equal sizes, together with each term being found in the first language, mean that the two
    // sets of terms are the same.
    EXPECT_EQ(terms.size(), english.size()) << language.code;
    for (const auto& [term, text] : terms) {
      EXPECT_TRUE(english.contains(term) && !text.empty()) << language.code << ": " << term;
    }
  }
}

TEST_F(CatalogueTest, AcceptsEverySpellingOfALanguageAndReportsOne) {
  const struct {
    const char *spelling, *name, *code;
  } cases[] = {
      {"Chinese (Simplified)", "Chinese-Simplified", "zh-CN"},
      {"chinese-traditional", "Chinese-Traditional", "zh-TW"},
      {"Tagalog", "Fillipino", "tl"},
      {"English (United States)", "English", "en"},
      {"Filipino", "Fillipino", "tl"},
      {"Portuguese (Portugal)", "Portuguese", "pt"},
      {"Portuguese (Brazil)", "Portuguese-Brazil", "pt-BR"},
      {"Klingon", "Portuguese-Brazil", "pt-BR"},
  };
  for (const auto& [spelling, name, code] : cases) {
    SetCurrentLanguage(spelling);
    EXPECT_EQ(CurrentLanguage(), name) << spelling;
    EXPECT_EQ(CurrentLanguageCode(), code) << spelling;
  }
}

TEST_F(CatalogueTest, AnnouncesRealChangesOnlyAndStartsAgainInEnglish) {
  Tracked listener;
  std::vector<std::string> seen;
  LanguageChanged().Add(listener, [&] { seen.push_back(Translate("pack-animals")); });
  // Only the first "de" and "ja" change anything: a repeated or unknown code is not announced. The
  // listener already reads the new language's text.
  for (const char* code : {"de", "de", "xx", "ja"}) SetCurrentLanguageCode(code);
  EXPECT_EQ(seen, (std::vector<std::string>{"Tiere", "どうぶつ"}));

  Restart();
  EXPECT_EQ(CurrentLanguageCode(), "en");
}

TEST_F(CatalogueTest, FallsBackToEnglish) {
  const TempDir resources;
  settings.resourceDir = resources.Path();
  std::filesystem::create_directory(settings.resourceDir / "texts");
  // The first '=' splits key from text, so the sum keeps its second one. A line that starts with
  // '#' is no entry.
  std::ofstream(settings.resourceDir / "texts/en.txt") << "app-name = Book\nsum = 1 + 1 = 2\n# note = none\n";
  // German lacks the sum, which makes its lookup fall back to English. The Windows line ending
  // must not become part of "Buch".
  std::ofstream(settings.resourceDir / "texts/de.txt") << "app-name=Buch\r\n\r\n";
  Restart();
  SetCurrentLanguage("German");

  EXPECT_EQ(Translate("app-name"), "Buch");
  EXPECT_EQ(Translate("sum"), "1 + 1 = 2");
  EXPECT_EQ(Translate("# note"), "");
  EXPECT_EQ(GetAppName("xx"), "Book");
}

TEST_F(CatalogueTest, NamesTheLanguageAndCultureOfTheDevice) {
  const struct {
    const char *tag, *language, *iso, *windows;
  } cases[] = {
      {"de-AT", "German", "deu", "DEU"},
      {"en-GB", "English (United Kingdom)", "eng", "ENG"},
      {"fil-PH", "Fillipino", "fil", "FPO"},
      {"iw-IL", "Hebrew", "heb", "HEB"},
      {"zh-Hans-HK", "Chinese-Simplified", "zho", "CHS"},
      {"zh-Hant-HK", "Chinese-Traditional", "zho", "ZHH"},
      {"zh-TW", "Chinese-Traditional", "zho", "CHT"},
      {"sh-BA", "SerboCroatian", "ivl", "IVL"},
      {"sw-KE", "Unknown", "ivl", "IVL"},
      {"", "Unknown", "ivl", "IVL"},
  };
  for (const auto& [tag, language, iso, windows] : cases) {
    settings.locale = tag;
    Restart();
    EXPECT_EQ(DeviceLanguage(), language) << tag;
    EXPECT_EQ(CurrentCulture().threeLetterIsoLanguageName, iso) << tag;
    EXPECT_EQ(CurrentCulture().threeLetterWindowsLanguageName, windows) << tag;
  }
}

TEST(LanguageTableTest, MatchesKeysExactlyAndElseFallsBack) {
  const TextTable byCode{{"pt", "Olá"}, {"en", "Hello"}, {"he", Visual("םולש")}};
  EXPECT_EQ(byCode.Lookup("pt").text, "Olá");
  // A regional code does not fall back to its plain language: "pt-BR" skips "pt" and gets the
  // English text.
  EXPECT_EQ(byCode.Lookup("pt-BR").text, "Hello");
  EXPECT_TRUE(byCode.Lookup("he").visualOrder);

  // The first argument names the fallback key. Case counts, so "Thai" misses "thai" and yields 2.
  const LanguageTable<int> byName{"english", {{"thai", 1}, {"english", 2}}};
  EXPECT_EQ(byName.Lookup("Thai"), 2);
}

}  // namespace
}  // namespace engine::locale

/*
 * Checks how the device's language tag turns into a language for the texts and a folder for the
 * resources. A tag takes effect only through a restart, after which the helper components choose
 * the language or the folder is looked up directly. A stored code outranks the device, and a
 * resource without a translation leads to the English folder.
 */
#include <filesystem>
#include <fstream>

#include "engine/locale/catalogue.h"
#include "localization/language_changer.h"
#include "localization/language_paths.h"
#include "localization/locale_helper.h"
#include "support/engine_test.h"

namespace {

class LanguageChoiceTest : public EngineTest {
 protected:
  void RestartOn(std::string_view tag) {
    settings.locale = tag;
    Restart();
  }

  std::string CodeChosenOn(std::string_view tag) {
    RestartOn(tag);
    engine::locale::SetCurrentLanguage("Thai");  // so that a choice which does not take effect shows
    engine::Object& object = engine::Object::Create("language");
    object.Add<LocaleHelper>();
    object.Add<LanguageChanger>();
    // The choice is made by the two components, so they need a frame before the result can be
    // read.
    Step();
    return engine::locale::CurrentLanguageCode();
  }
};

TEST_F(LanguageChoiceTest, TheDeviceTagChoosesTheLanguage) {
  // The region can decide: pt-PT gives pt, but pt-AO falls back to en, and zh-HK joins zh-TW
  // without naming a script. An empty tag gives en.
  const std::pair<const char*, const char*> cases[] = {
      {"fil-PH", "tl"},        {"fi-FI", "fi"},         {"fr-CA", "fr"},    {"es-AR", "es"},    {"nb-NO", "nb"},
      {"pt-BR", "pt-BR"},      {"pt-PT", "pt"},         {"pt-AO", "en"},    {"en-AU", "en"},    {"en-GB", "en-GB"},
      {"zh-Hant-TW", "zh-TW"}, {"zh-Hans-CN", "zh-CN"}, {"zh-HK", "zh-TW"}, {"zh-CN", "zh-CN"}, {"", "en"},
  };
  for (const auto& [tag, code] : cases) EXPECT_EQ(CodeChosenOn(tag), code) << tag;
}

TEST_F(LanguageChoiceTest, EveryDeviceCodeReachesItsOwnLanguage) {
  for (const auto& [tag, language] : LocaleHelper::languageMapping) {
    EXPECT_EQ(CodeChosenOn(tag), engine::locale::FindLanguageByTag(tag)->code) << tag;
  }
}

// Unsupported and malformed tags, such as the single letter here, end in the English folder.
TEST_F(LanguageChoiceTest, TheResourceFolderFollowsTheDeviceUntilACodeIsStored) {
  const std::pair<const char*, const char*> cases[] = {
      {"iw-IL", "hebrew"}, {"zh-Hant-HK", "chinese-traditional"}, {"fil-PH", "fillipino"}, {"sl-SI", "english"},
      {"d", "english"},
  };
  for (const auto& [tag, folder] : cases) {
    RestartOn(tag);
    EXPECT_EQ(Locale::CurrentLanguage(), folder) << tag;
  }
  // The code is stored before the restart and has to survive it, so that the German device no
  // longer matters.
  Locale::SetShortCode("pt-BR");
  RestartOn("de-DE");
  EXPECT_EQ(Locale::CurrentLanguage(), "portuguese-brazil");
}

TEST_F(LanguageChoiceTest, AResourceMissingInTheLanguageComesFromTheEnglishFolder) {
  const TempDir resources;
  settings.resourceDir = resources.Path();
  std::filesystem::create_directories(resources.Path() / "localization/german");
  std::ofstream(resources.Path() / "localization/german/greeting.txt") << "Hallo";
  RestartOn("de-DE");

  EXPECT_EQ(Locale::LocalizedPathForResources("greeting"), "localization/german/greeting");
  // No such file exists in the temporary folder, in English either, so the fallback path is
  // returned without proof that something is there.
  EXPECT_EQ(Locale::LocalizedPathForResources("farewell"), "localization/English/farewell");
}

}  // namespace

/*
 * Plays two localization scenes as a user would and compares what they show. In the first,
 * choosing in the dropdown translates the texts at once, while typeface, material and size are
 * checked after the scene has been loaded again. In the second, a tapped code changes the picture.
 */
#include "engine/locale/catalogue.h"
#include "engine/render/image.h"
#include "engine/ui/dropdown.h"
#include "localization/change_language.h"
#include "localization/material_changer.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class LanguageScenesTest : public GameTest {
 protected:
  static Text& Label(std::string_view term) { return Named(term).Get<Text>(); }

  void Choose(const std::string& language) {
    auto& dropdown = Named("languages").Get<Dropdown>();
    // The name must match an option exactly: a missing one gives an index one past the last
    // option.
    dropdown.SetValue(int(std::ranges::find(dropdown.Options(), language) - dropdown.Options().begin()));
  }
  void Reload() {
    Tap(Named("Reload"));
    StepSeconds(1);
  }
};

TEST_F(LanguageScenesTest, TextsFollowTheSwitchAtOnceAndTheirLookInTheNextScene) {
  Start("LanguageSwitch");
  Choose("Thai");
  EXPECT_EQ(Label("pack-space").text, locale::Translate("pack-space", "th"));
  EXPECT_EQ(Label("pack-space").font.typeface, Typeface::Rounded);

  Reload();
  EXPECT_EQ(Scenes::FindAll<ChangeLanguage>().size(), 1);
  EXPECT_EQ(Label("pack-space").font.typeface, Typeface::LoopedThai);
  EXPECT_EQ(Label("app-name").material, Named("app-name").Get<MaterialChanger>().thai);

  Choose("Hindi");
  Reload();
  EXPECT_EQ(Named("for-parents").Rect().sizeDelta, Vec2(284, 61.5f));
}

TEST_F(LanguageScenesTest, TheSampleShowsThePictureOfThePressedCodeOrTheEnglishOne) {
  Start("LocaleSample");
  Tap(Named("de"));
  EXPECT_EQ(Logged("localization/german/parental_gate_title"), 1);
  EXPECT_EQ(Named("picture").Get<Image>().sprite, Sprite::Load("localization/german/parental_gate_title"));
  Tap(Named("pl"));
  // Here pl ends at the English picture, so this is the fallback case.
  EXPECT_EQ(Named("picture").Get<Image>().sprite, Sprite::Load("localization/English/parental_gate_title"));
}

}  // namespace

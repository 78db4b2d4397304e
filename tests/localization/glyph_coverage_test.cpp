/*
 * Lays out the game's texts in each language and expects a glyph for every character. The texts
 * come from several sources, namely the catalogue, the common texts, the quit and gate questions
 * and the rate-us prompts, and each source has its own way of naming a language and stating its
 * reading order. All of them end in one count of missing glyphs, where anything above zero names
 * the offending text.
 */
#include "engine/locale/catalogue.h"
#include "engine/text/text_layout.h"
#include "gate/paretal_gate_title.h"
#include "localization/localized_common_texts.h"
#include "services/rate_us_localization.h"
#include "shell/quit_game_title.h"
#include "support/engine_test.h"

using ParentalGateMathUtils::ParetalGateTitle;
using Vantoro::engine_utils::QuitGameTitle::QuitGameTitle;

namespace {

class GlyphCoverageTest : public EngineTest {};

int MissingGlyphs(const engine::TextFormat& format, std::string_view languageCode) {
  return engine::LayOutText(format, {{0, 0}, {2000, 200}}, languageCode).missingGlyphs;
}

TEST_F(GlyphCoverageTest, EveryTextOfEveryLanguageCanBeDrawn) {
  for (const engine::locale::Language& language : engine::locale::Languages()) {
    for (const auto& [term, text] : engine::locale::TermsOf(language)) {
      EXPECT_EQ(MissingGlyphs({.text = text}, language.code), 0) << language.code << ": " << term;
    }
  }
  for (const auto& [language, table] : LocalizedCommonTexts::textsByLanguage) {
    for (const char* text : table->texts) {
      // These tables bring their own order flag, which has to be passed on with the text; the
      // language code is the same for all of them.
      EXPECT_EQ(MissingGlyphs({.text = text, .visualOrder = table->visualOrder}, "en"), 0) << language << ": " << text;
    }
  }
}

TEST_F(GlyphCoverageTest, EveryQuitAndGateQuestionCanBeDrawn) {
  for (const auto* table : {&QuitGameTitle::quitGameLocalization, &ParetalGateTitle::quitGameLocalization}) {
    for (const auto& [code, row] : *table) {
      EXPECT_EQ(MissingGlyphs({.text = std::string(row.text), .visualOrder = row.visualOrder}, code), 0) << row.text;
    }
  }
}

TEST_F(GlyphCoverageTest, EveryRateUsPromptCanBeDrawn) {
  using Texts = EngineUtils::RateUsLocalization;
  for (const engine::locale::Language& language : engine::locale::Languages()) {
    Restart();
    // The prompt getters take no language and answer in the current one, so it must be set after
    // the restart and before they are called.
    engine::locale::SetCurrentLanguageCode(language.code);
    // Joining the four texts lets a single layout check them all.
    const std::string text = Texts::GetDefaultLanguageRateUsTitle() + Texts::GetDefaultLanguageRateUsDescription() +
                             Texts::GetDefaultLanguageRateUsNow() + Texts::GetDefaultLanguageRateUsLater();
    EXPECT_EQ(MissingGlyphs({.text = text}, language.code), 0) << text;
  }
}

}  // namespace

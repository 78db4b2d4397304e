#include "engine/locale/catalogue.h"
#include "engine/text/text_layout.h"
#include "localization/localized_common_texts.h"
#include "shell/quit_game_title.h"
#include "support/engine_test.h"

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
      EXPECT_EQ(MissingGlyphs({.text = text, .visualOrder = table->visualOrder}, "en"), 0) << language << ": " << text;
    }
  }
}

TEST_F(GlyphCoverageTest, EveryQuitQuestionCanBeDrawn) {
  for (const auto& [code, question] : Vantoro::engine_utils::QuitGameTitle::QuitGameTitle::quitGameLocalization) {
    EXPECT_EQ(MissingGlyphs({.text = std::string(question.text), .visualOrder = question.visualOrder}, code), 0)
        << code;
  }
}

}  // namespace

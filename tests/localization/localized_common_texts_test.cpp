/*
 * Walks the common texts of 40 languages: none may be null, and the link sentence must keep both
 * its marks in each.
 */
#include "localization/localized_common_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalizedCommonTextsTest, EveryLanguageHasEveryKeyAndKeepsBothLinkMarks) {
  EXPECT_EQ(LocalizedCommonTexts::textsByLanguage.size(), 40u);
  for (const auto& [language, table] : LocalizedCommonTexts::textsByLanguage) {
    // ASSERT ends the test here, before the lookup below can meet a null text.
    for (const char* text : table->texts) ASSERT_NE(text, nullptr) << language;
    const engine::locale::TableText sentence = *table->Find("privacy-terms");
    EXPECT_NE(sentence.text.find('!'), std::string_view::npos) << language;
    EXPECT_NE(sentence.text.find('#'), std::string_view::npos) << language;
    EXPECT_EQ(sentence.visualOrder, language == "arabic" || language == "hebrew") << language;
  }
  EXPECT_EQ(LocalizedCommonTexts::englishText.Find("open")->text, "Open");
  EXPECT_FALSE(LocalizedCommonTexts::englishText.Find("close"));
}

}  // namespace

/*
 * Checks the parents' pages in each language of the game's mapping and in each store flavour. The
 * first test gathers the built-in English sentences, walks through the pages and looks for those
 * sentences in what is shown: only the English variants may contain them. The second opens the FAQ
 * and follows links in its answers. Locale and store are set before Visit, which starts the app
 * with them.
 */
#include "engine/locale/catalogue.h"
#include "localization/locale_helper.h"
#include "parents_test.h"

using namespace engine;
using namespace testing;

namespace {

class ParentsLanguagesTest : public ParentsTest {
 protected:
  // The built-in English texts of the pages, each up to its first tag.
  static std::vector<std::string> EnglishSentences() {
    std::vector<std::string> sentences;
    for (const auto& [term, text] : locale::TermsOf(locale::Languages().front())) {
      const bool ofThePages = term.starts_with("home-") || term.starts_with("about-") || term.starts_with("faq-") ||
                              term.starts_with("downloads-");
      // Without a tag, find gives npos and the whole text is kept. "Trouble with a download? "
      // keeps its last space because the tag follows it directly.
      if (ofThePages && term != "about-us") sentences.push_back(text.substr(0, text.find('<')));
    }
    return sentences;
  }

  // Opens the pages one by one, the hidden Downloads too and every question unfolded, and gives the sentences of
  // `sentences` that they show. Expects every letter shown to be drawn.
  std::set<std::string> ShownOf(const std::vector<std::string>& sentences) {
    std::set<std::string> shown;
    for (const char* page : {"Home", "About us", "FAQ", "Settings", "Downloads"}) {
      Open(page);
      // A folded answer is inactive, so its text would be missed by the search below.
      if (IsShown("faq-page")) UnfoldEveryQuestion();
      for (Text* text : Scenes::FindAll<Text>()) {
        EXPECT_EQ(text->Layout().missingGlyphs, 0) << text->text;
        for (const std::string& sentence : sentences) {
          if (text->text.find(sentence) != std::string::npos) shown.insert(sentence);
        }
      }
    }
    return shown;
  }

  static Object& AnswerText(int question) { return Named("questions").Child(question).FindChild("answer")->Child(0); }
};

TEST_F(ParentsLanguagesTest, EveryLanguageShowsThePagesInItsOwnWordsAndCanDrawThem) {
  const std::vector<std::string> english = EnglishSentences();
  // Proves that the list is filled; with an empty one, the check for foreign languages would pass
  // without comparing anything.
  ASSERT_THAT(english, IsSupersetOf({"How is the game played?", "Trouble with a download? "}));
  for (const auto& [tag, language] : LocaleHelper::languageMapping) {
    settings.locale = tag;
    // The developer scene is used because the shipped one hides Downloads, which ShownOf opens.
    Visit("ForParentsDeveloper");
    const std::string code = locale::CurrentLanguageCode();
    SCOPED_TRACE(code);
    ASSERT_EQ(code, locale::FindLanguageByTag(tag)->code);
    const std::set<std::string> shown = ShownOf(english);
    if (code == "en" || code == "en-GB") {
      EXPECT_THAT(shown, IsSupersetOf({"How is the game played?", "Trouble with a download? "}));
    } else {
      EXPECT_THAT(shown, IsEmpty());
    }
  }
}

TEST_F(ParentsLanguagesTest, EachFlavourAnswersWithItsOwnStoreInTheLanguageAndKeepsTheLinks) {
  const struct {
    Store store;
    const char *locale, *name;
  } flavours[] = {{Store::Google, "ja-JP", "Google Playから"},
                  {Store::Amazon, "ja-JP", "Amazonアプリストアから"},
                  {Store::Ios, "ar-EG", "عبر App Store"},
                  {Store::Amazon, "de-AT", "über den Amazon Appstore"}};
  for (const auto& [store, locale, name] : flavours) {
    SCOPED_TRACE(name);
    settings.store = store;
    settings.locale = locale;
    Visit();
    Open("FAQ");
    UnfoldEveryQuestion();
    // Rows are counted from zero: the answer in row 6 names the store and the one in row 5 links
    // to the privacy policy.
    Object& updates = AnswerText(6);
    EXPECT_THAT(updates.Get<Text>().text, HasSubstr(name));
    PressLink(updates, "contact_us");
    PressLink(AnswerText(5), "privacy");
    EXPECT_THAT(Opened(), ElementsAre(StartsWith("mailto:"), EndsWith("/privacy-policy/")));
  }
}

}  // namespace

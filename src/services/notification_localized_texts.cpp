/*
 * Holds the two reminder texts for each language and the table that finds them by the language's
 * name. In each pair the first text is the one-time reminder and the second the repeating one.
 * NotificationController looks a pair up and puts the English text in place of a blank one, text
 * by text, so a half-translated language works too.
 */
#include "services/notification_localized_texts.h"

namespace EngineUtils::NotificationLocalizedTexts {
namespace {

// The order within the braces decides which text is which, and swapped texts would still compile.
// The strings hold letters outside ASCII, so the encoding of this source must survive an edit.
constexpr Reminders danishText{"Vantoro inviterer dig til at spille med sig!",
                               "Vantoro keder sig vanvittigt. Besøg ham!"};
// Both texts address the reader informally ("dir", "Besuche"), and a new wording should keep to
// one form.
constexpr Reminders germanText{"Vantoro möchte mit dir spielen!", "Vantoro ist gelangweilt. Besuche ihn!"};
// Uses the polite plural in both texts. The article before the name agrees with its gender, so
// another name may need another article.
constexpr Reminders greekText{"Ο Vantoro σάς προσκαλεί να παίξετε μαζί του!",
                              "Ο Vantoro θέλει παρέα. Επισκεφτείτε τον!"};
// Serves three purposes: the entry for English, the replacement for blank texts of other
// languages, and the initial messages of NotificationController. Neither text may be blank, as
// nothing stands behind them.
constexpr Reminders englishText{"The adventures of Vantoro and his friends are waiting for you.",
                                "Vantoro and his friends are waiting for you"};
// The inverted mark opens just the sentence that is exclaimed, which in the second text is the
// last one.
constexpr Reminders spanishText{"¡Vantoro te invita a jugar con él!", "Vantoro está aburridísimo. ¡Hazle compañía!"};
constexpr Reminders finnishText{"Vantoro pyytää sinua leikkimään kanssaan!",
                                "Vantoro on ihan kyllästynyt. Käy hänen luonaan!"};
// French puts a space before the exclamation mark, so that space belongs to the text. The reader
// is addressed as "vous" in both.
constexpr Reminders frenchText{"Vantoro vous invite à jouer avec lui !",
                               "Vantoro s'ennuie beaucoup. Rendez-lui une petite visite !"};
// Close to the Malay pair below but not the same, so a change to one has to be made in the other
// by hand.
constexpr Reminders indonesianText{"Vantoro mengundang Anda untuk bermain dengannya!",
                                   "Vantoro sangat bosan. Kunjungi dia!"};
constexpr Reminders italianText{"Vantoro ti invita a giocare con lui!", "Vantoro si sta annoiando. Visitalo!"};
// Written in kana without kanji, which children can read before they learn kanji.
constexpr Reminders japaneseText{"Vantoroがいっしょにあそぼうってさそっているよ！",
                                 "Vantoroがたいくつしているよ。あいにきてね！"};
// The subject particle is attached straight to the name and has the form used after a vowel; a
// name that ends in a consonant would need the other form.
constexpr Reminders koreanText{"Vantoro가 같이 놀자고 해요!", "Vantoro가 심심해해요. 만나러 와 주세요!"};
constexpr Reminders malasianText{"Vantoro mengajak anda untuk bermain dengannya!",
                                 "Vantoro sangat bosan. Lawatlah dia!"};
constexpr Reminders norwegianText{"Vantoro inviterer deg å spille med ham!", "Vantoro kjeder seg fælt. Besøk ham!"};
constexpr Reminders dutchText{"Vantoro nodigt je uit om samen te spelen!",
                              "Vantoro verveelt zich. Breng hem een bezoek!"};
// European Portuguese, with the pronoun after the verb ("convida-te"). Brazil has its own pair and
// its own key, so the two are edited separately.
constexpr Reminders portugueseText{"O Vantoro convida-te a jogar com ele!",
                                   "O Vantoro está muito aborrecido. Visita-o!"};
constexpr Reminders portugueseBrasilText{"O Vantoro está te convidando para jogar!",
                                         "O Vantoro está muito entediado. Que tal visitá-lo?"};
// Addresses the reader with the polite or plural form in both texts.
constexpr Reminders russianText{"Vantoro приглашает вас поиграть с ним!", "Vantoro совсем загрустил. Навестите его!"};
constexpr Reminders swedishText{"Vantoro vill at du leker med honom!", "Vantoro är uttråkad. Besök honom!"};
constexpr Reminders turkishText{"Vantoro seni oyuna davet ediyor!", "Vantoro çok sıkılmış. Onu ziyaret et!"};
constexpr Reminders thaiText{"Vantoro ชวนคุณไปเล่นด้วยกัน!", "Vantoro นั้นเบื่อแย่แล้ว ไปเยี่ยมเขากัน!"};
constexpr Reminders vietnameseText{"Vantoro mời bạn chơi với anh ấy!", "Vantoro đang rất chán. Hãy ghé thăm anh ấy!"};
// The same two sentences as in the simplified pair below, in the other script. A change of wording
// belongs in both.
constexpr Reminders traditionalChineseText{"Vantoro邀請你和他一起玩！", "Vantoro很無聊。和他一起玩！"};
constexpr Reminders simplifiedChineseText{"Vantoro邀请你和他一起玩！", "Vantoro很无聊。和他一起玩!"};

// Not translated yet: these languages get the English reminders.
constexpr Reminders arabicText, bulgarianText, catalanText, czechText, estonianText, fillipinoText, hebrewText,
    hindiText, croatianText, hungarianText, latvianText, polishText, romanianText, slovakText, serbianText,
    ukrainianText;

}  // namespace

// A lookup matches these keys after lowering the name, so a key with a capital letter would not be
// found: "Danish" becomes "danish" and gives danishText. A new language needs its row here as well
// as its constant. Rows with blank pairs are harmless to the reminders, because TextOrEnglish
// fills them, but GetLocalizedText itself returns them blank. A const object at namespace scope is
// private to its source file by default; the extern declaration in the header is what lets other
// files link to this one.
const engine::locale::LanguageTable<Reminders> textsByLanguage{"english",
                                                               {
                                                                   {"arabic", arabicText},
                                                                   {"bulgarian", bulgarianText},
                                                                   {"catalan", catalanText},
                                                                   {"czech", czechText},
                                                                   {"danish", danishText},
                                                                   {"german", germanText},
                                                                   {"greek", greekText},
                                                                   {"english", englishText},
                                                                   {"spanish", spanishText},
                                                                   {"estonian", estonianText},
                                                                   {"finnish", finnishText},
                                                                   {"fillipino", fillipinoText},
                                                                   {"french", frenchText},
                                                                   {"hebrew", hebrewText},
                                                                   {"hindi", hindiText},
                                                                   {"croatian", croatianText},
                                                                   {"hungarian", hungarianText},
                                                                   {"indonesian", indonesianText},
                                                                   {"italian", italianText},
                                                                   {"japanese", japaneseText},
                                                                   {"korean", koreanText},
                                                                   {"latvian", latvianText},
                                                                   {"malayalam", malasianText},
                                                                   {"malay", malasianText},
                                                                   {"norwegian", norwegianText},
                                                                   {"dutch", dutchText},
                                                                   {"polish", polishText},
                                                                   {"portuguese", portugueseText},
                                                                   {"portuguese-brazil", portugueseBrasilText},
                                                                   {"romanian", romanianText},
                                                                   {"russian", russianText},
                                                                   {"slovak", slovakText},
                                                                   {"serbian", serbianText},
                                                                   {"swedish", swedishText},
                                                                   {"turkish", turkishText},
                                                                   {"thai", thaiText},
                                                                   {"ukrainian", ukrainianText},
                                                                   {"vietnamese", vietnameseText},
                                                                   {"chinese-traditional", traditionalChineseText},
                                                                   {"chinese-simplified", simplifiedChineseText},
                                                               }};

}  // namespace EngineUtils::NotificationLocalizedTexts

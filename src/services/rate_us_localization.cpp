/*
 * Builds the four texts of the rating prompt from one table of translations. Each getter looks up
 * the row for Language(), whose code is read on first use and then kept, so the title, the
 * description and both button labels agree even if the app's language changes between two calls.
 * The title and the description then have their marker replaced by a name, while the labels go out
 * as stored.
 */
#include "services/rate_us_localization.h"

#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/locale/catalogue.h"
#include "engine/locale/language_table.h"

namespace EngineUtils {
namespace {

// "#" stands for the app's name and "$" for the store's.
struct Texts {
  // The marker may stand anywhere in the text: the Japanese title opens with it, the English one
  // ends with it.
  const char* rateMeTitle;
  const char* rateMeDescription;
  // The labels are returned without any replacement, so a "#" or "$" in one of them would be shown
  // as it is.
  const char* rateMeNow;
  const char* rateMeLater;
};

// Rows are filled by position: title, description, accepting label, declining label. All four are
// plain C strings, so two swapped entries still compile and merely show in the wrong place. A
// marker character can't be used as ordinary text in its own column, because ReplaceAll would
// replace it too. Both markers are ASCII, and in UTF-8 such a byte never occurs inside a longer
// character, so the replacement can't split a Thai or Chinese one.
const engine::locale::LanguageTable<Texts> kTexts{
    {"ar", {"Enjoying the #?", "Please rate it on the $", "Rate now", "No, Thanks"}},
    {"bg", {"Радвам се на #?", "Моля, дайте оценка на $.", "Оцени сега!", "Не, благодаря."}},
    {"ca", {"Gaudir del #?", "Si us plau, classifiqui-ho al $.", "Qualifica ara!", "No, gràcies."}},
    {"zh-CN", {"享受 #?", "请在$上评分。", "现在就评价吧", "不用了，谢谢"}},
    {"zh-TW", {"享受 #?", "請在$上評分。", "現在就評價吧。", "不用了，謝謝。"}},
    {"zh", {"享受 #?", "请在$上评分。", "现在就评价吧", "不用了，谢谢"}},
    {"hr", {"Uživanje u #?", "Ocijenite to na $.", "Ocijeni sada!", "Ne, hvala."}},
    {"cs", {"Užíváte si #?", "Ohodnoťte jej na trhu $.", "Hodnotit teď!", "Ne, díky."}},
    {"da", {"Nyder #?", "Vurder venligst det på $.", "Vurder nu", "Nej tak"}},
    {"nl", {"Genieten van het #?", "Beoordeel het op $.", "Beoordeel nu", "Nee, dank u wel"}},
    {"et", {"Kas naudid #?", "Palun hinnake seda $.", "Hinda kohe!", "Ei, aitäh."}},
    {"fi", {"Onko käytössä #?", "Arvioi se $: lla.", "Arvostele nyt", "Ei kiitos"}},
    {"fr", {"Bénéficiant du #?", "Veuillez l'évaluer sur le $.", "Évaluer maintenant", "Non merci"}},
    {"de", {"Den # genießen?", "Bitte bewerte es im $.", "Jetzt bewerten", "Nein, danke"}},
    {"el", {"Απολαμβάνοντας το #?", "Παρακαλούμε βαθμολογήστε το στο $.", "Βαθμολογήστε Τώρα", "Οχι ευχαριστώ"}},
    {"he", {"Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"}},
    {"hi", {"Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"}},
    {"hu", {"Élvezi a #?", "Kérjük, értékelje a $.", "Értékeld most!", "Nem köszönöm."}},
    {"id", {"Menikmati #?", "Silakan nilai pada $.", "Beri Nilai Sekarang", "Tidak, terima kasih"}},
    {"it", {"Ti piace il #?", "Si prega di valutarlo sul $.", "Vota adesso", "No grazie"}},
    {"ja", {"#を楽しんでいますか？", "$で評価してください。", "今すぐ評価してください", "結構です"}},
    {"en", {"Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"}},
    {"ko", {"#을 (를) 즐기십니까?", "$에서 평가하십시오.", "지금 평가", "괜찮습니다"}},
    {"lt", {"Mėgaukitės #?", "Įvertinkite ją $ rinkoje.", "Įvertink dabar!", "Ne, ačiū"}},
    {"lv", {"Bauda #?", "Lūdzu, novērtējiet to $.", "Novērtē tagad!", "Nē, paldies"}},
    {"ms", {"Menikmat i #?", "Sila berikan ia pada $.", "Nilai sekarang", "Tidak, Terima kasih"}},
    {"nb", {"Nyter #?", " Vennligst ranger den på $.", "Vurder nå", "Nei takk"}},
    {"pl", {"Ciesz się #?", "Oceń go na $.", "Oceń teraz!", "Nie, dziękuję"}},
    {"pt-BR", {"Aproveitando o #?", " Por favor classifique-o no $.", "Avalie agora", "Não, obrigado"}},
    {"pt", {"Aproveitando o #?", " Por favor classifique-o no $.", "Avalie agora", "Não, obrigado"}},
    {"ro", {"Îți place „#”?", "Vă rugăm să o evaluați pe $.", "Evalueaza acum", "Nu multumesc"}},
    {"ru", {"Нравится #?", "Пожалуйста, оцените его в $.", "Оценить сейчас", "Нет, спасибо"}},
    {"sk", {"Radosť z #?", "Ohodnoťte ho na trhu $.", "Hodnotiť teraz!", "Nie, ďakujem"}},
    {"es", {"¿Disfrutando el #?", "Por favor califíquelo en $.", "Califica ahora", "No, gracias"}},
    {"sv", {"Njut av #?", "Betygsätt det på $.", "Betygsätt nu", "Nej tack"}},
    {"th", {"กำลังเพลิดเพลินกับ # หรือไม่?", "โปรดให้คะแนนกับการเล่นของ $", "อัตราในขณะนี้", "ไม่เป็นไรขอบคุณ"}},
    {"tr", {"# zevkine sahip misiniz?", "Lütfen $ oy verin.", "Şimdi oyla", "Hayır teşekkürler"}},
    {"uk", {"Насолоджуючись ", "Оцініть це на $.", "Оцінити зараз!", "Ні, дякую"}},
    {"vi", {"Bạn thích ", "Hãy đánh giá nó trên $.", "Bình chọn bây giờ", "Không, cám ơn"}},
    {"sr", {"Uživate u #?", "Ocijenite ga na $.", "Ocenite odmah!", "Ne hvala"}},
    {"sl", {"Uživate v #?", "Ocenite to na $.", "Oceni zdaj!", "Ne, hvala"}},
    {"tl", {"Tinatangkilik ang #?", "Paki-rate ito sa $.", "I-rate Ngayon!", "Salamat nalang"}},
};

// Holds the language code for later calls. The member's initializer runs when the object is made,
// which is when Language() first asks for the service.
struct FirstUse {
  std::string currentLanguageShortCode = engine::locale::CurrentLanguageCode();
};

// Hands out a reference to the service's own string, so it is valid only as long as that object
// lives.
const std::string& Language() { return engine::Service<FirstUse>().currentLanguageShortCode; }

}  // namespace

// The text and the app's name are both fetched for the kept language. With an app called "Blocks",
// the English row gives "Enjoying the Blocks?".
std::string RateUsLocalization::GetDefaultLanguageRateUsTitle() {
  return engine::ReplaceAll(kTexts.Lookup(Language()).rateMeTitle, "#", engine::locale::GetAppName(Language()));
}

// The store's name is the same in every language, so only the sentence around it is translated:
// "Bitte bewerte es im $." becomes "Bitte bewerte es im Amazon."
std::string RateUsLocalization::GetDefaultLanguageRateUsDescription() {
  return engine::ReplaceAll(kTexts.Lookup(Language()).rateMeDescription, "$", "Amazon");
}

std::string RateUsLocalization::GetDefaultLanguageRateUsNow() { return kTexts.Lookup(Language()).rateMeNow; }
std::string RateUsLocalization::GetDefaultLanguageRateUsLater() { return kTexts.Lookup(Language()).rateMeLater; }

}  // namespace EngineUtils

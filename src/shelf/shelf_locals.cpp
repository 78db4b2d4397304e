/*
 * Holds the words for a shelf card's button and its featured label, keyed by language code. A
 * getter looks up the current code in one table, and ShelfItem copies the text and its visualOrder
 * flag into a label. Entries wrapped in Visual are stored in display order, last letter first; the
 * others are in normal reading order.
 */
#include "shelf/shelf_locals.h"

#include "engine/locale/catalogue.h"

using namespace engine::locale;

// The Arabic entry begins with the word's last letter and uses letter forms that are already
// joined, so it must keep its Visual wrapper. The plain "zh" entry has the same text as "zh-TW".
const TextTable ShelfLocals::openLocalization{
    {"ar", Visual("ﺢﺘﻓ")}, {"ca", "Obert"},     {"zh-CN", "打开"},       {"zh-TW", "打開"},    {"zh", "打開"},
    {"hr", "Otvoriti"},    {"cs", "Otevřít"},   {"da", "Åben"},          {"nl", "Openen"},     {"fi", "Avata"},
    {"fr", "Ouvrir"},      {"de", "Öffnen"},    {"el", "Για να ανοίξω"}, {"he", "לפתוח"},      {"hi", "को खोलने के लिए"},
    {"hu", "Kinyitni"},    {"id", "Membuka"},   {"it", "Aprire"},        {"ja", "開く"},       {"ko", "열기 위해"},
    {"ms", "Buka"},        {"nb", "Åpen"},      {"en", "Open"},          {"pl", "Otworzyć"},   {"pt-BR", "Abrir"},
    {"pt", "Abrir"},       {"ro", "Deschis"},   {"ru", "Открыть"},       {"sk", "Otvorené"},   {"es", "Abrir"},
    {"sv", "Öppna"},       {"th", "เปิด"},       {"tr", "Açık"},          {"uk", "Відкривати"}, {"vi", "Mở"},
    {"sr", "Otvoriti"},    {"lt", "Atidaryti"}, {"sl", "Odpreti"},       {"bg", "Отварям"},    {"et", "Avama"},
    {"lv", "Atvērt"},      {"tl", "Buksan"},
};

// Has the same 42 codes as the table above, so a language added to one button text needs adding to
// the other as well. Here too "zh" repeats "zh-TW".
const TextTable ShelfLocals::getNowLocalization{
    {"ar", Visual("نﻻﺍ ﻞﺼﺣﺍ")},
    {"ca", "Aconseguir"},
    {"zh-CN", "立即获取"},
    {"zh-TW", "立即獲取"},
    {"zh", "立即獲取"},
    {"hr", "Uzmi odmah"},
    {"cs", "Získejte nyní"},
    {"da", "Får nu"},
    {"nl", "Krijg nu"},
    {"fi", "Mene nyt"},
    {"fr", "Obtenir"},
    {"de", "Erhalten"},
    {"el", "Παίρνω"},
    // Unlike the other two Hebrew texts, this one is stored back to front.
    {"he", Visual("לבקל")},
    {"hi", "प्राप्त"},
    {"hu", "Kap"},
    {"id", "Dapatkan"},
    {"it", "Ottenere"},
    {"ja", "取得する"},
    {"ko", "가져 오기"},
    {"ms", "Dapatkan"},
    {"nb", "Få"},
    {"en", "Get now"},
    {"pl", "Otrzymać"},
    {"pt-BR", "Obter"},
    {"pt", "Obter"},
    {"ro", "Obține"},
    {"ru", "Скачать"},
    {"sk", "Získajte"},
    {"es", "Obtener"},
    {"sv", "Skaffa sig"},
    {"th", "รับ"},
    {"tr", "Almak"},
    {"uk", "Отримати"},
    {"vi", "Được"},
    {"sr", "Dođi odmah"},
    {"lt", "Gauti dabar"},
    {"sl", "Dobi zdaj"},
    {"bg", "Вземи сега"},
    {"et", "Hangi kohe"},
    {"lv", "Nokļūt tūlīt"},
    {"tl", "Kunin mo"},
};

// Has one code more than the button tables: "fil", with the same text as "tl". Plain "zh" repeats
// "zh-CN" here, not "zh-TW". The Arabic entry is back to front like the others, but in plain
// letters.
const TextTable ShelfLocals::featuredLocalization{
    {"ar", Visual("زيمتم")}, {"ca", "Recomanat"},       {"zh-CN", "精选"},        {"zh-TW", "精選"},
    {"zh", "精选"},          {"hr", "Preporučeni"},     {"cs", "Doporučeno"},     {"da", "Udvalgte"},
    {"nl", "Uitgelicht"},    {"fil", "Inirekomenda"},   {"fi", "Kiinnostavat"},   {"fr", "En vedette"},
    {"de", "Angesagt"},      {"el", "Προτεινόμενα"},    {"he", "מומלץ"},          {"hi", "सिफारिश की"},
    {"hu", "Ajánlott"},      {"id", "Unggulan"},        {"it", "In primo piano"}, {"ja", "注目"},
    {"ko", "추천"},          {"ms", "Disediakan"},      {"nb", "Utvalgt"},        {"en", "Featured"},
    {"pl", "Zalecana"},      {"pt-BR", "Destaque"},     {"pt", "Destaque"},       {"ro", "Recomandate"},
    {"ru", "Рекомендуем"},   {"sk", "Odporúča"},        {"es", "Destacado"},      {"sv", "Dagens"},
    {"th", "แนะนำ"},         {"tr", "Öne çıkan"},       {"uk", "Рекомендовано"},  {"vi", "Đặc sắc"},
    {"sr", "Preporučeno"},   {"lt", "Rekomenduojamas"}, {"sl", "Priporočeno"},    {"bg", "Препоръчани"},
    {"et", "Soovitatav"},    {"lv", "Leteicams"},       {"tl", "Inirekomenda"},
};

// The language code is read at each call, so a card filled after a language change gets the new
// language. With the code "fr" this gives "Ouvrir".
TableText ShelfLocals::GetDefaultLanguageOpen() { return openLocalization.Lookup(CurrentLanguageCode()); }
TableText ShelfLocals::GetDefaultLanguageGetNow() { return getNowLocalization.Lookup(CurrentLanguageCode()); }
TableText ShelfLocals::GetDefaultLanguageFeatured() { return featuredLocalization.Lookup(CurrentLanguageCode()); }

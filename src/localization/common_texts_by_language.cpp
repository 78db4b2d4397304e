// The texts stand in the order of CommonTexts::kKeys.

#include "localization/localized_common_texts.h"

// Passed with the two tables whose strings are stored as they are drawn, from left to right; the
// others leave it out and hold text in reading order.
constexpr bool kVisualOrder = true;

// clang-format off
const CommonTexts LocalizedCommonTexts::englishText{{
    "For Parents", "Start", "See our ! and #.", "privacy policy", "terms of use",
    "Choose level of difficulty", "Easy", "Normal", "Hard", "More Apps", "Next", "Open", "Get now", "Choose",
    "Free",
}};

// Texts are matched to keys by position alone, and line breaks mean nothing: leaving one out in
// the middle would move all later ones to the wrong key.
const CommonTexts LocalizedCommonTexts::fillipinoText{{
    "Para sa Magulang", "Simulan", "Tingnan ang aming ! at #.", "patakaran sa privacy",
    "mga tuntunin ng paggamit",
    "Piliin ang antas ng hirap", "Madali", "Katamtaman", "Mahirap", "Iba pang App", "Susunod", "Buksan",
    "Kunin ngayon", "Pumili", "Libre",
}};

// The fourth and fifth texts are worded to fit where ! and # stand in the third: vår goes with the
// singular policy, våra with the plural terms.
const CommonTexts LocalizedCommonTexts::swedishText{{
    "För föräldrar", "Starta", "Läs vår ! och våra #.", "integritetspolicy", "användarvillkor",
    "Välj svårighetsgrad", "Lätt", "Normal", "Svår", "Fler appar", "Nästa", "Öppna", "Hämta nu", "Välj",
    "Gratis",
}};

// The policy is in the accusative, політику and not політика, because the sentence has it as an
// object.
const CommonTexts LocalizedCommonTexts::ukrainianText{{
    "Батькам", "Почати", "Перегляньте нашу ! та #.", "політику конфіденційності", "умови використання",
    "Виберіть рівень складності", "Легко", "Звичайно", "Складно", "Інші застосунки", "Далі", "Відкрити",
    "Отримати", "Вибрати", "Безкоштовно",
}};

const CommonTexts LocalizedCommonTexts::spanishText{{
    "Para padres", "Empezar", "Consulta nuestra ! y nuestras #.", "política de privacidad",
    "condiciones de uso",
    "Elige el nivel de dificultad", "Fácil", "Normal", "Difícil", "Más apps", "Siguiente", "Abrir", "Obtener",
    "Elegir", "Gratis",
}};

// The apostrophes are typographic ones, not the ASCII sign.
const CommonTexts LocalizedCommonTexts::frenchText{{
    "Espace parents", "Commencer", "Consultez notre ! et nos #.", "politique de confidentialité",
    "conditions d’utilisation",
    "Choisissez le niveau de difficulté", "Facile", "Normal", "Difficile", "Plus d’applis", "Suivant", "Ouvrir",
    "Obtenir", "Choisir", "Gratuit",
}};

// The levels are feminine to agree with úroveň in the prompt before them.
const CommonTexts LocalizedCommonTexts::slovakText{{
    "Pre rodičov", "Začať", "Pozrite si naše ! a #.", "zásady ochrany súkromia", "podmienky používania",
    "Vyberte úroveň náročnosti", "Ľahká", "Stredná", "Ťažká", "Ďalšie aplikácie", "Ďalej", "Otvoriť", "Získať",
    "Vybrať", "Zadarmo",
}};

const CommonTexts LocalizedCommonTexts::danishText{{
    "Til forældre", "Start", "Se vores ! og #.", "privatlivspolitik", "brugsvilkår",
    "Vælg sværhedsgrad", "Let", "Normal", "Svær", "Flere apps", "Næste", "Åbn", "Hent nu", "Vælg", "Gratis",
}};

// The articles belong to the nouns: την to πολιτική, τους to όρους, which is why the terms are in
// the accusative.
const CommonTexts LocalizedCommonTexts::greekText{{
    "Για γονείς", "Έναρξη", "Δείτε την ! και τους #.", "πολιτική απορρήτου", "όρους χρήσης",
    "Επιλέξτε επίπεδο δυσκολίας", "Εύκολο", "Κανονικό", "Δύσκολο", "Περισσότερες εφαρμογές", "Επόμενο",
    "Άνοιγμα", "Λήψη τώρα", "Επιλογή", "Δωρεάν",
}};

const CommonTexts LocalizedCommonTexts::italianText{{
    "Per i genitori", "Inizia", "Consulta la nostra ! e i nostri #.", "informativa sulla privacy",
    "termini d’uso",
    "Scegli il livello di difficoltà", "Facile", "Normale", "Difficile", "Altre app", "Avanti", "Apri",
    "Ottieni", "Scegli", "Gratis",
}};

// Stored in display order with letters in their joined presentation forms. The full stop therefore
// comes first in the string and # comes before !, so nothing that fills the sentence may count on
// finding ! first. New text has to be brought into the same form.
const CommonTexts LocalizedCommonTexts::arabicText{{
    "ﻦﻳﺪﻟﺍﻮﻠﻟ", "ﺃﺪﺑﺍ", ".#ﻭ ! ﻰﻠﻋ ﻊﻠﻃﺍ", "ﺔﻴﺻﻮﺼﺨﻟﺍ ﺔﺳﺎﻴﺳ", "ﻡﺍﺪﺨﺘﺳﻻﺍ ﻁﻭﺮﺷ",
    "ﺔﺑﻮﻌﺼﻟﺍ ﻯﻮﺘﺴﻣ ﺮﺘﺧﺍ", "ﻞﻬﺳ", "ﻱﺩﺎﻋ", "ﺐﻌﺻ", "ﺕﺎﻘﻴﺒﻄﺘﻟﺍ ﻦﻣ ﺪﻳﺰﻤﻟﺍ", "ﻲﻟﺎﺘﻟﺍ", "ﺢﺘﻓ", "ﻥﻵﺍ ﻪﻴﻠﻋ ﻞﺼﺣﺍ", "ﺮﺘﺧﺍ",
    "ﻲﻧﺎﺠﻣ",
}, kVisualOrder};

const CommonTexts LocalizedCommonTexts::bulgarianText{{
    "За родители", "Старт", "Вижте нашата ! и нашите #.", "политика за поверителност", "условия за ползване",
    "Изберете ниво на трудност", "Лесно", "Нормално", "Трудно", "Още приложения", "Напред", "Отвори",
    "Вземи сега", "Избери", "Безплатно",
}};

const CommonTexts LocalizedCommonTexts::catalanText{{
    "Per als pares", "Comença", "Consulta la nostra ! i les nostres #.", "política de privadesa",
    "condicions d’ús",
    "Tria el nivell de dificultat", "Fàcil", "Normal", "Difícil", "Més apps", "Següent", "Obre", "Obtén",
    "Tria", "Gratis",
}};

// The marks are the ASCII ! and #, not the full-width signs, and stand without spaces around them.
const CommonTexts LocalizedCommonTexts::simplifiedChineseText{{
    "家长专区", "开始", "请查看我们的!和#。", "隐私政策", "使用条款",
    "选择难度", "简单", "普通", "困难", "更多应用", "下一个", "打开", "立即获取", "选择", "免费",
}};

// More than a change of characters: the policy and the word for apps are worded differently from
// the simplified table.
const CommonTexts LocalizedCommonTexts::traditionalChineseText{{
    "家長專區", "開始", "請參閱我們的!和#。", "隱私權政策", "使用條款",
    "選擇難度", "簡單", "普通", "困難", "更多應用程式", "下一個", "開啟", "立即取得", "選擇", "免費",
}};

// Naša agrees with the neuter plural pravila only; the terms follow without a possessive of their
// own.
const CommonTexts LocalizedCommonTexts::croatianText{{
    "Za roditelje", "Počni", "Pogledajte naša ! i #.", "pravila privatnosti", "uvjete korištenja",
    "Odaberite razinu težine", "Lako", "Srednje", "Teško", "Više aplikacija", "Dalje", "Otvori", "Preuzmi",
    "Odaberi", "Besplatno",
}};

const CommonTexts LocalizedCommonTexts::czechText{{
    "Pro rodiče", "Začít", "Přečtěte si naše ! a #.", "zásady ochrany soukromí", "podmínky použití",
    "Vyberte obtížnost", "Lehká", "Střední", "Těžká", "Další aplikace", "Další", "Otevřít", "Získat", "Vybrat",
    "Zdarma",
}};

const CommonTexts LocalizedCommonTexts::dutchText{{
    "Voor ouders", "Start", "Bekijk ons ! en onze #.", "privacybeleid", "gebruiksvoorwaarden",
    "Kies de moeilijkheidsgraad", "Makkelijk", "Normaal", "Moeilijk", "Meer apps", "Volgende", "Openen",
    "Nu downloaden", "Kiezen", "Gratis",
}};

// Both link texts are in the partitive, which the verb vaata asks for here.
const CommonTexts LocalizedCommonTexts::estonianText{{
    "Vanematele", "Alusta", "Vaata meie ! ja #.", "privaatsuspoliitikat", "kasutustingimusi",
    "Vali raskusaste", "Lihtne", "Tavaline", "Raske", "Rohkem rakendusi", "Edasi", "Ava", "Hangi kohe", "Vali",
    "Tasuta",
}};

// The word for our is not in the sentence but in the ending -mme of both link texts, so they must
// keep it.
const CommonTexts LocalizedCommonTexts::finnishText{{
    "Vanhemmille", "Aloita", "Lue ! ja #.", "tietosuojakäytäntömme", "käyttöehtomme",
    "Valitse vaikeustaso", "Helppo", "Normaali", "Vaikea", "Lisää sovelluksia", "Seuraava", "Avaa", "Hae nyt",
    "Valitse", "Ilmainen",
}};

// One unsere serves both nouns, a feminine singular and a plural.
const CommonTexts LocalizedCommonTexts::germanText{{
    "Für Eltern", "Start", "Lesen Sie unsere ! und #.", "Datenschutzerklärung", "Nutzungsbedingungen",
    "Schwierigkeitsgrad wählen", "Leicht", "Normal", "Schwer", "Mehr Apps", "Weiter", "Öffnen", "Jetzt laden",
    "Auswählen", "Kostenlos",
}};

// In display order like the Arabic table, so here too the full stop leads and # comes before !;
// Hebrew letters need no joined forms.
const CommonTexts LocalizedCommonTexts::hebrewText{{
    "םירוהל", "הלחתה", ".# תאו ! תא וארק", "תויטרפה תוינידמ", "שומישה יאנת",
    "ישוק תמר ורחב", "לק", "ליגר", "השק", "תויצקילפא דוע", "אבה", "החיתפ", "הדרוהל", "הריחב", "םניח",
}, kVisualOrder};

// The verb ends the sentence, after both marks, and the danda closes it in place of a full stop.
const CommonTexts LocalizedCommonTexts::hindiText{{
    "माता-पिता के लिए", "शुरू करें", "हमारी ! और # देखें।", "निजता नीति", "उपयोग की शर्तें",
    "कठिनाई का स्तर चुनें", "आसान", "सामान्य", "कठिन", "और ऐप", "आगे", "खोलें", "अभी पाएँ", "चुनें", "मुफ़्त",
}};

// The articles fit the first sound of what follows: az before adatvédelmi, a before felhasználási.
// A new wording that swaps vowel and consonant needs the other article.
const CommonTexts LocalizedCommonTexts::hungarianText{{
    "Szülőknek", "Indítás", "Olvassa el az ! és a #.", "adatvédelmi irányelveket", "felhasználási feltételeket",
    "Válasszon nehézségi szintet", "Könnyű", "Normál", "Nehéz", "További alkalmazások", "Tovább", "Megnyitás",
    "Letöltés", "Kiválasztás", "Ingyenes",
}};

// After с both link texts are in the instrumental: политикой, условиями.
const CommonTexts LocalizedCommonTexts::russianText{{
    "Родителям", "Начать", "Ознакомьтесь с нашей ! и #.", "политикой конфиденциальности",
    "условиями использования",
    "", "Легко", "Нормально", "Сложно", "Другие приложения", "Далее", "Открыть", "Скачать", "Выбрать",
    "Бесплатно",
}};

// Kami, our, comes after the second mark and covers both nouns.
const CommonTexts LocalizedCommonTexts::indonesianText{{
    "Untuk Orang Tua", "Mulai", "Lihat ! dan # kami.", "kebijakan privasi", "ketentuan penggunaan",
    "Pilih tingkat kesulitan", "Mudah", "Normal", "Sulit", "Aplikasi Lainnya", "Berikutnya", "Buka", "Dapatkan",
    "Pilih", "Gratis",
}};

// The sentence opens with the first mark, so the part before it is empty.
const CommonTexts LocalizedCommonTexts::japaneseText{{
    "保護者の方へ", "スタート", "!と#をご覧ください。", "プライバシーポリシー", "利用規約",
    "むずかしさをえらぶ", "かんたん", "ふつう", "むずかしい", "ほかのアプリ", "つぎへ", "開く", "今すぐ入手", "えらぶ", "無料",
}};

// The particle 을 is attached to # and fits 이용약관, which ends in a consonant; a term ending in a
// vowel would need 를.
const CommonTexts LocalizedCommonTexts::koreanText{{
    "부모님 메뉴", "시작", "! 및 #을 확인하세요.", "개인정보 처리방침", "이용약관",
    "난이도를 선택하세요", "쉬움", "보통", "어려움", "앱 더 보기", "다음", "열기", "지금 받기", "선택", "무료",
}};

const CommonTexts LocalizedCommonTexts::latvianText{{
    "Vecākiem", "Sākt", "Skatiet mūsu ! un #.", "privātuma politiku", "lietošanas noteikumus",
    "Izvēlieties grūtības pakāpi", "Viegli", "Vidēji", "Grūti", "Vairāk lietotņu", "Tālāk", "Atvērt",
    "Iegūt tūlīt", "Izvēlēties", "Bez maksas",
}};

// Close to Indonesian but not interchangeable: Sukar and Percuma here stand against Sulit and
// Gratis there.
const CommonTexts LocalizedCommonTexts::malasianText{{
    "Untuk Ibu Bapa", "Mula", "Lihat ! dan # kami.", "dasar privasi", "syarat penggunaan",
    "Pilih tahap kesukaran", "Mudah", "Biasa", "Sukar", "Lagi Aplikasi", "Seterusnya", "Buka", "Dapatkan",
    "Pilih", "Percuma",
}};

const CommonTexts LocalizedCommonTexts::norwegianText{{
    "For foreldre", "Start", "Se vår ! og våre #.", "personvernerklæring", "bruksvilkår",
    "", "Lett", "Normal", "Vanskelig", "Flere apper", "Neste", "Åpne", "Hent nå", "Velg", "Gratis",
}};

// Naszą agrees with politykę; the levels are masculine, after poziom.
const CommonTexts LocalizedCommonTexts::polishText{{
    "Dla rodziców", "Start", "Zobacz naszą ! i #.", "politykę prywatności", "warunki korzystania",
    "Wybierz poziom trudności", "Łatwy", "Normalny", "Trudny", "Więcej aplikacji", "Dalej", "Otwórz", "Pobierz",
    "Wybierz", "Za darmo",
}};

// European wording, such as aplicações and Seguinte, where the Brazilian table has apps and
// Próximo.
const CommonTexts LocalizedCommonTexts::portugueseText{{
    "Para os pais", "Começar", "Consulte a nossa ! e os nossos #.", "política de privacidade",
    "termos de utilização",
    "Escolha o nível de dificuldade", "Fácil", "Normal", "Difícil", "Mais aplicações", "Seguinte", "Abrir",
    "Obter", "Escolher", "Grátis",
}};

// The possessives stand without the articles that the European table puts before them.
const CommonTexts LocalizedCommonTexts::portugueseBrasilText{{
    "Para os pais", "Começar", "Veja nossa ! e nossos #.", "política de privacidade", "termos de uso",
    "Escolha o nível de dificuldade", "Fácil", "Normal", "Difícil", "Mais apps", "Próximo", "Abrir",
    "Baixar agora", "Escolher", "Grátis",
}};

// There is no word for our; both nouns carry the definite article as an ending instead.
const CommonTexts LocalizedCommonTexts::romanianText{{
    "Pentru părinți", "Începe", "Consultă ! și #.", "politica de confidențialitate", "condițiile de utilizare",
    "Alege nivelul de dificultate", "Ușor", "Normal", "Greu", "Mai multe aplicații", "Înainte", "Deschide",
    "Obține acum", "Alege", "Gratuit",
}};

const CommonTexts LocalizedCommonTexts::serbianText{{
    "Za roditelje", "Počni", "Pogledajte našu ! i #.", "politiku privatnosti", "uslove korišćenja",
    "Izaberite nivo težine", "Lako", "Srednje", "Teško", "Još aplikacija", "Dalje", "Otvori", "Preuzmi",
    "Izaberi", "Besplatno",
}};

const CommonTexts LocalizedCommonTexts::thaiText{{
    "สำหรับผู้ปกครอง", "เริ่ม", "ดู ! และ # ของเรา", "นโยบายความเป็นส่วนตัว", "ข้อกำหนดการใช้งาน",
    "เลือกระดับความยาก", "ง่าย", "ปกติ", "ยาก", "แอปเพิ่มเติม", "ถัดไป", "เปิด", "รับเลย", "เลือก", "ฟรี",
}};

// The sentence begins with the policy, which is why that text is capitalised while the terms are
// not; possessive and accusative are in the endings of both.
const CommonTexts LocalizedCommonTexts::turkishText{{
    "Ebeveynler İçin", "Başla", "! ve # inceleyin.", "Gizlilik politikamızı", "kullanım koşullarımızı",
    "Zorluk seviyesini seçin", "Kolay", "Normal", "Zor", "Diğer Uygulamalar", "İleri", "Aç", "Hemen al", "Seç",
    "Ücretsiz",
}};

// The nouns do not change form, so the link texts read the same in the sentence and alone.
const CommonTexts LocalizedCommonTexts::vietnameseText{{
    "Dành cho cha mẹ", "Bắt đầu", "Xem ! và # của chúng tôi.", "chính sách quyền riêng tư",
    "điều khoản sử dụng",
    "Chọn độ khó", "Dễ", "Vừa", "Khó", "Ứng dụng khác", "Tiếp", "Mở", "Tải ngay", "Chọn", "Miễn phí",
}};
// clang-format on

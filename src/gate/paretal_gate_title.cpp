/*
 * Holds the gate title in many languages and picks the one for the current language code. The
 * title class asks through the getter, and the lookup runs anew on each call, so a call after a
 * change of language gives the new text.
 */
#include "gate/paretal_gate_title.h"

#include "engine/locale/catalogue.h"

namespace ParentalGateMathUtils {

using namespace engine;

// Arabic and Hebrew are stored in display order, last letter first, and wrapped in Visual to mark
// this; an edit in normal reading order would come out reversed. The Arabic letters are also in
// their joined presentation forms. Codes with a region stand beside the plain ones: zh-TW has
// traditional characters while zh and zh-CN share the simplified text, and pt-BR differs from pt.
// English must stay, as it is what other languages fall back to.
const locale::TextTable ParetalGateTitle::quitGameLocalization{
    {"ar", locale::Visual("ﺔﻌﺑﺎﺘﻤﻠﻟ ﺔﻠﻜﺸﻤﻟﺍ ﻞﺣ")},
    {"bg", "Решете задачата, за да продължите"},
    {"ca", "Resol el problema per continuar"},
    {"zh-CN", "解决问题，继续前进"},
    {"zh-TW", "解決問題，繼續前進"},
    {"zh", "解决问题，继续前进"},
    {"hr", "Riješite problem za nastavak"},
    {"cs", "Vyřešte problém a pokračujte"},
    {"da", "Løs problemet for at fortsætte"},
    {"nl", "Los het probleem op om door te gaan"},
    {"et", "Jätkamiseks lahendage probleem"},
    {"fi", "Ratkaise ongelma jatkaaksesi"},
    {"fr", "Résoudre le problème pour continuer"},
    {"de", "Lösen Sie das Problem, um fortzufahren"},
    {"el", "Επίλυση του προβλήματος και συνέχεια"},
    {"he", locale::Visual("ךישמהל ידכ היעבה תא ורתפ")},
    {"hi", "जारी रखने के लिए यह समस्या हल करें"},
    {"hu", "A folytatáshoz oldja meg a problémát"},
    {"id", "Pecahkan masalah untuk melanjutkan"},
    {"it", "Risolvi il problema per proseguire"},
    {"ja", "問題を解決して続行"},
    {"en", "Solve the problem to continue"},
    {"ko", "계속하려면 문제를 푸세요"},
    {"lv", "Atrisiniet problēmu, lai varētu turpināt"},
    {"lt", "Išspręskite problemą, kad galėtumėte tęsti"},
    {"ms", "Selesaikan masalah ini untuk meneruskan"},
    {"nb", "Løs problemet for å fortsette"},
    {"pl", "Rozwiąż problem, aby kontynuować"},
    {"pt-BR", "Resolva o problema para continuar"},
    {"pt", "Resolver o problema para continuar"},
    {"ro", "Rezolvați problema pentru a continua"},
    {"ru", "Решите задачу, чтобы продолжить"},
    {"sk", "Ak chcete pokračovať, vyriešte problém"},
    {"es", "Resuelve el problema para continuar"},
    {"sv", "Lösa problemet för att fortsätta"},
    {"th", "แก้ไขปัญหาเพื่อดำเนินการต่อ"},
    {"tr", "Devam etmek için sorunu çözümü"},
    {"uk", "Вирішити проблему для того, щоб продовжити"},
    {"vi", "Giải quyết vấn đề để tiếp tục"},
    {"sr", "Rešiti problem da biste nastavili"},
    {"sl", "Za nadaljevanje rešite problem"},
    {"tl", "Lutasin ang problema upang makapagpatuloy"},
};

const locale::TableText& ParetalGateTitle::GetDefaultLanguageQuitTitle() {
  return quitGameLocalization.Lookup(locale::CurrentLanguageCode());
}

}  // namespace ParentalGateMathUtils

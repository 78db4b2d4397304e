/*
 * Holds the question whether to leave the app in many languages and picks the one for the current
 * language. The lookup falls back to English, so the "en" entry has to stay in the table.
 */
#include "shell/quit_game_title.h"

#include "engine/locale/catalogue.h"

namespace Vantoro::engine_utils::QuitGameTitle {

using namespace engine::locale;

// The Arabic and Hebrew texts are stored in display order, with the closing question mark in
// front, and are marked with Visual for that reason. A new text stored that way needs the same
// mark. Plain "zh" repeats the simplified text of "zh-CN", so a change to one belongs in both,
// while "zh-TW" has traditional characters. "pt-BR" and "pt" differ in wording.
const TextTable QuitGameTitle::quitGameLocalization{
    {"ar", Visual("؟ﻖﻴﺒﻄﺘﻟﺍ ﺓﺭﺩﺎﻐﻣ ﺪﻳﺮﺗ ﻞﻫ")},
    {"bg", "Искате ли да излезете от приложението?"},
    {"ca", "Vols sortir de l'aplicació?"},
    {"zh-CN", "要退出应用吗？"},
    {"zh-TW", "要離開應用程式嗎？"},
    {"zh", "要退出应用吗？"},
    {"hr", "Želite li napustiti aplikaciju?"},
    {"cs", "Chcete opustit aplikaci?"},
    {"da", "Vil du forlade appen?"},
    {"nl", "Wil je de app verlaten?"},
    {"et", "Kas soovite rakendusest väljuda?"},
    {"fi", "Haluatko poistua sovelluksesta?"},
    {"fr", "Voulez-vous quitter l'appli?"},
    {"de", "Möchten Sie die App verlassen?"},
    {"el", "Θέλετε να βγείτε από την εφαρμογή;"},
    {"he", Visual("?היצקילפאהמ תאצל םיצור")},
    {"hi", "क्या आप ऐप से बाहर निकलना चाहते हैं?"},
    {"hu", "Ki szeretne lépni az alkalmazásból?"},
    {"id", "Ingin keluar dari aplikasi?"},
    {"it", "Vuoi uscire dall'app?"},
    {"ja", "アプリをやめる？"},
    {"en", "Do you want to leave the app?"},
    {"ko", "앱을 종료할까요?"},
    {"lv", "Vai vēlaties iziet no lietotnes?"},
    {"lt", "Ar norite išeiti iš programėlės?"},
    {"ms", "Adakah anda mahu keluar dari aplikasi?"},
    {"nb", "Vil du forlate appen?"},
    {"pl", "Czy chcesz wyjść z aplikacji?"},
    {"pt-BR", "Quer sair do aplicativo?"},
    {"pt", "Quer sair da aplicação?"},
    {"ro", "Vrei să ieși din aplicație?"},
    {"ru", "Хотите выйти из приложения?"},
    {"sk", "Chcete opustiť aplikáciu?"},
    {"es", "¿Seguro que quieres salir de la aplicación?"},
    {"sv", "Vill du lämna appen?"},
    {"th", "ต้องการออกจากแอปไหม"},
    {"tr", "Uygulamadan çıkmak istiyor musunuz?"},
    {"uk", "Хочете вийти із застосунку?"},
    {"vi", "Bạn có muốn thoát ứng dụng không?"},
    {"sr", "Da li zelite da napustite aplikaciju?"},
    {"sl", "Ali želite zapustiti aplikacijo?"},
    {"tl", "Gusto mo bang umalis sa app?"},
};

// The language code is asked for at each call and not kept here, so a later call can give another
// language.
const TableText& QuitGameTitle::GetDefaultLanguageQuitTitle() {
  return quitGameLocalization.Lookup(CurrentLanguageCode());
}

}  // namespace Vantoro::engine_utils::QuitGameTitle

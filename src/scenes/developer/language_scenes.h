#pragma once

// "LanguageSwitch": a sheet of the catalogue's texts, and a language dropdown that stays on in all later scenes.
void BuildLanguageSwitchScene();

// "LocaleSample": a picture from the folder of the language whose code is pressed.
void BuildLocaleSampleScene();

/*
 * Fills the dropdown once with all language names; a choice then sets the language by the name
 * shown in the label, not by the option's index.
 */
#include "localization/change_language.h"

#include "engine/locale/catalogue.h"

void ChangeLanguage::Start() {
  if (_instance) return GetObject().Destroy();
  GetObject().KeepAcrossScenes();
  _instance = this;
  _dropdown->ClearOptions();
  for (std::string& name : engine::locale::GetAllLanguages()) _dropdown->AddOption(std::move(name));
  _dropdown->onValueChanged.Add(*this, [this](int) { PressLanguage(); });
}

void ChangeLanguage::PressLanguage() { engine::locale::SetCurrentLanguage(_label->text); }

#pragma once

#include "engine/core/component.h"

// Corrects the language for the Chinese variants and Filipino from the platform's culture. Add it after LocaleHelper:
// the last to start has the last word.
class LanguageChanger : public engine::Component {
 protected:
  void Start() override;
};

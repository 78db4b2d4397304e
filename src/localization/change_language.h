#pragma once

#include "engine/ui/dropdown.h"

// A dropdown of all languages that stays on screen from scene to scene. Later switches destroy their objects.
class ChangeLanguage : public engine::Component {
 public:
  engine::Ref<engine::Dropdown> _dropdown;
  // Holds the name of the chosen language.
  engine::Ref<engine::Text> _label;

  void PressLanguage();

 protected:
  void Start() override;

 private:
  static inline engine::Ref<ChangeLanguage> _instance;
};

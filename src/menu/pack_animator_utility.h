#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/task.h"

namespace NewMenu {
class MainMenu;
}

struct PackAnimSettings {
  // Set with the others, but nothing reads it.
  int FirstDelay = 0;
  // Milliseconds for which a card's animator runs after a trigger.
  int Delay = 0;
  // Plays with the exit.
  engine::Ref<engine::AudioClip> AudioClip;
};

// Plays the entrance and the exit of the centred card and its two neighbours.
class PackAnimatorUtility {
 public:
  void Init(engine::Ref<NewMenu::MainMenu> menu, PackAnimSettings animSettings);

  // The arguments are triggers, and they cross: the card on the right gets `left`.
  // The entrance first places the carousel on the remembered pack.
  void StartAnimation(std::string center, std::string left, std::string right);
  engine::Task EndAnimation(std::string center, std::string left, std::string right);

 private:
  engine::Task AnimateCards(std::string center, std::string left, std::string right);

  engine::Ref<NewMenu::MainMenu> scroll;
  PackAnimSettings settings;
};

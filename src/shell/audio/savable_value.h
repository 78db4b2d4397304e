#pragma once

#include <stdexcept>

#include "engine/core/event.h"
#include "engine/store/prefs.h"
#include "shell/audio/stored_form.h"

namespace EngineUtils::SoundManager::Audio {

// A bool or float mirrored in the preferences store.
template <class T>
class SavableValue {
 public:
  engine::Event<> OnChanged;

  // Throws for an empty key, and for a stored text that is not a T.
  SavableValue(std::string key, T defaultValue)
      : playerPrefsPath(std::move(key)), value(defaultValue), prevValue(defaultValue) {
    if (playerPrefsPath.empty()) throw std::invalid_argument("empty playerPrefsPath in savebleValue");
    LoadFromPrefs();
  }

  T Value() const { return value; }
  T PrevValue() const { return prevValue; }

  // Saves and raises OnChanged even if the value is the same.
  void SetValue(T newValue) {
    prevValue = value;
    value = newValue;
    SaveToPrefs();
    OnChanged();
  }

 private:
  void LoadFromPrefs() {
    if (!engine::Prefs::HasKey(playerPrefsPath)) return SaveToPrefs();
    value = FromStoredForm<T>(engine::Prefs::GetString(playerPrefsPath));
  }

  void SaveToPrefs() const { engine::Prefs::SetString(playerPrefsPath, ToStoredForm(value)); }

  const std::string playerPrefsPath;
  T value;
  T prevValue;
};

}  // namespace EngineUtils::SoundManager::Audio

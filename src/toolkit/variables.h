/*
 * Wraps single values in shared assets that listeners can watch. Every change, ApplyChange
 * included, goes through SetValue by value, which checks the manual mode, stores the value and
 * then raises OnUpdate.
 */
#pragma once

#include <string>

#include "engine/core/scenes.h"
#include "engine/render/texture.h"
#include "toolkit/settings_asset.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Variables {

// An asset that holds one value and tells when it is set.
class Variable : public SettingsAsset {
 public:
  // Makes every setter do nothing.
  bool _manualMode = false;
  // Raised by every set, even of the same value.
  engine::Event<> OnUpdate;

 protected:
  Variable() = default;
  void InvokeUpdate() { OnUpdate(); }
};

template <class T>
class TypedVariable : public Variable {
 public:
  explicit TypedVariable(T value = {}) : _value(std::move(value)) {}

  // The reference is to the stored value itself, so one that is kept shows later sets.
  const T& Value() const { return _value; }
  // Only the value is taken over; the manual mode of `other` plays no part.
  void SetValue(const TypedVariable& other) { SetValue(other._value); }
  void SetValue(T value) {
    if (_manualMode) return;
    // Stored before the event, so that listeners reading Value() get the new one.
    _value = std::move(value);
    InvokeUpdate();
  }

 private:
  T _value;
};

template <class T>
class NumberVariable : public TypedVariable<T> {
 public:
  using TypedVariable<T>::TypedVariable;

  // 5 with an amount of -2 becomes 3. An amount of 0 still raises OnUpdate.
  void ApplyChange(T amount) { this->SetValue(this->Value() + amount); }
  void ApplyChange(const NumberVariable& other) { ApplyChange(other.Value()); }
};

class ColorVariable : public TypedVariable<engine::Color> {
 public:
  explicit ColorVariable(engine::Color value = engine::kClear) : TypedVariable(value) {}
};

using BoolVariable = TypedVariable<bool>;
using FloatVariable = NumberVariable<float>;
using IntVariable = NumberVariable<int>;
using PrefabVariable = TypedVariable<engine::Template>;
using StringVariable = TypedVariable<std::string>;
using Texture2DVariable = TypedVariable<std::shared_ptr<engine::Texture>>;

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Variables

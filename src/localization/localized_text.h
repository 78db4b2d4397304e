#pragma once

#include <string>

#include "engine/core/component.h"

// Keeps the Text of its object showing a catalogue term in the current language.
class LocalizedText : public engine::Component {
 public:
  explicit LocalizedText(std::string term) : _term(std::move(term)) {}

 protected:
  void Created() override;

 private:
  void Refresh();

  std::string _term;
};

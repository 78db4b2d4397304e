/*
 * Switches a text between two alignments, as UpdateLayout asks IsVerticalPhone afresh on each call
 * and writes the matching one.
 */
#pragma once

#include "engine/text/text.h"
#include "toolkit/adjuster.h"

namespace VantoroUtils::VTToolkitUIElements::UIKit {

class TextAdjuster : public Adjuster {
 public:
  // Has to be set before UpdateLayout runs, which writes through it.
  engine::Ref<engine::Text> _textField;
  engine::TextAlignment _baseAlignment = engine::TextAlignment::Center;
  // On a phone held upright.
  engine::TextAlignment _alignment = engine::TextAlignment::Center;

  void UpdateLayout() override { _textField->alignment = IsVerticalPhone() ? _alignment : _baseAlignment; }
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit

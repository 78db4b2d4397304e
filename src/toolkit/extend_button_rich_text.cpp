/*
 * Measures the label once, then derives both the button's width and the letter spacing from that
 * one measurement.
 */
#include "toolkit/extend_button_rich_text.h"

#include "engine/core/log.h"

using namespace engine;

namespace {

constexpr float kShortText = 200;
constexpr float kLongText = 400;
constexpr float kLongTextMargins = 100;
constexpr float kNarrowestButton = 283;
constexpr float kWidestButton = 550;

}  // namespace

void ExtendButtonRichText::Start() {
  const float textWidth = text->PreferredWidth();
  // A text of 410 gives 510, one of 460 gives 560 and is cut to 550, and one of 100 is raised to
  // 283.
  const float width = textWidth > kLongText ? textWidth + kLongTextMargins : textWidth;
  _rectTransform->sizeDelta = {std::clamp(width, kNarrowestButton, kWidestButton), _rectTransform->Height()};
  log::Info("{}", textWidth);
  SpaceLetters(textWidth);
}

// A width of exactly 200 or 400 matches no branch and keeps its spacing.
void ExtendButtonRichText::SpaceLetters(float textWidth) {
  if (textWidth < kShortText) {
    log::Info("less than 260 ");
    ChangeSpacing(*text, 0.6f);
  } else if (textWidth > kLongText) {
    ChangeSpacing(*text, isItSmall ? 2.7f : 1.1f);
  } else if (textWidth > kShortText && textWidth < kLongText) {
    ChangeSpacing(*text, -1.5f);
  }
}

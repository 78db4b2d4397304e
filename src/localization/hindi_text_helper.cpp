/*
 * Replaces the label's sizeDelta when the catalogue's language code is exactly "hi", and otherwise
 * leaves the layout alone.
 */
#include "localization/hindi_text_helper.h"

#include "engine/locale/catalogue.h"

constexpr engine::Vec2 kHindiSize{284, 61.5f};

void HindiTextHelper::TextEnlarger() {
  if (engine::locale::CurrentLanguageCode() == "hi") textRect->sizeDelta = kHindiSize;
}

/*
 * Translates the term once on creation and again whenever the catalogue announces another
 * language.
 */
#include "localization/localized_text.h"

#include "engine/core/object.h"
#include "engine/locale/catalogue.h"
#include "engine/text/text.h"

void LocalizedText::Created() {
  engine::locale::LanguageChanged().Add(*this, &LocalizedText::Refresh);
  // Fills the label now, without waiting for a language change.
  Refresh();
}

void LocalizedText::Refresh() { GetObject().Get<engine::Text>().text = engine::locale::Translate(_term); }

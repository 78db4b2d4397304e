/*
 * Created fetches the Text that Start then uses; the font is chosen by an exact, case-sensitive
 * name comparison.
 */
#include "localization/target_language_font_changer.h"

#include "engine/core/object.h"
#include "engine/locale/catalogue.h"

void TargetLanguageFontChanger::Created() { _text = GetObject().Get<engine::Text>(); }

void TargetLanguageFontChanger::Start() {
  _text->font = engine::locale::CurrentLanguage() == targetLanguage ? targetFont : defaultFont;
}

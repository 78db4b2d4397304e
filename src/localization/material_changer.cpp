/*
 * Chooses a material by the catalogue's language code as it stands at that moment; a later
 * language change does not reach the label.
 */
#include "localization/material_changer.h"

#include "engine/locale/catalogue.h"
#include "engine/locale/language_table.h"

void MaterialChanger::ChangeMaterialPreset() {
  // The entries point to this component's own members, so the table must not become static or be
  // shared between instances.
  const engine::locale::LanguageTable<const engine::TextMaterial*> materials{
      {"en", &defaultMaterial},
      {"zh-CN", &chinese},
      {"zh-TW", &chinese},
      {"vi", &vietnameseRomanian},
      {"ro", &vietnameseRomanian},
      {"el", &greek},
      {"th", &thai},
      {"ko", &korean},
      {"he", &hebrew},
      {"ar", &arabic},
      {"hi", &hindi},
      {"ja", &japanese},
  };
  text->material = *materials.Lookup(engine::locale::CurrentLanguageCode());
}

/*
 * Stores the pressed code before asking for the path, because the path lookup reads the stored
 * code; the other order would show the previous language.
 */
#include "localization/locale_sample.h"

#include "engine/core/log.h"
#include "localization/language_paths.h"

void LocaleSample::OnButtonPressed(std::string_view code) {
  Locale::SetShortCode(code);
  const std::string path = Locale::LocalizedPathForResources("parental_gate_title");
  engine::log::Info("{}", path);
  tempImage->sprite = engine::Sprite::Load(path);
}

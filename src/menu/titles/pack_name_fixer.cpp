/*
 * Looks up the row of the current language and writes its scale over the picture's own. Nothing is
 * multiplied, so a second call changes nothing.
 */
#include "menu/titles/pack_name_fixer.h"

#include "engine/locale/catalogue.h"
#include "engine/locale/language_table.h"

using namespace engine;

namespace {

struct Scale {
  float x;
  // Without one, the picture keeps its own.
  std::optional<float> y;
};

// Every other language takes the English row.
const locale::LanguageTable<Scale> kScales{
    {"en", {0.5f, 0.5f}},    {"pt", {0.65f, 0.4f}},   {"pt-BR", {0.65f, 0.4f}}, {"fr", {0.6f, 0.4f}},
    {"fr-FR", {0.6f, 0.4f}}, {"it", {0.6f, 0.4f}},    {"es", {0.6f, 0.4f}},     {"id", {0.6f, 0.4f}},
    {"nl", {0.6f, 0.4f}},    {"nl-NL", {0.6f, 0.4f}}, {"fi", {0.6f}},           {"zh-CN", {0.4f}},
    {"zh-TW", {0.4f}},
};

}  // namespace

void PackNameFixer::ChangePackNameScale() {
  const Scale& wanted = kScales.Lookup(locale::CurrentLanguageCode());
  Vec2& scale = packName->GetObject().localScale;
  // The "fi" row has no y: a picture at (1, 0.5) becomes (0.6, 0.5).
  scale = {wanted.x, wanted.y.value_or(scale.y)};
}

/*
 * Finds the first table row that fits the language code and the sprite's name, then applies its
 * scale and its raise. A picture without a row stays as it is. The scale replaces the old one, but
 * the raise is added to the present position, so a second run would lift the picture again.
 */
#include "menu/titles/pack_name_size_helper.h"

#include "engine/locale/catalogue.h"

using namespace engine;

namespace {

// Without a `scale` the picture keeps its own.
struct Placement {
  std::string_view code;
  std::string_view picture;
  std::optional<float> scale;
  float raise = 0;
};

// Matches each picture of its language, so its row must follow the named ones: with {"de", "*"}
// first, German-title-professions would get 0.6 in place of 0.4.
constexpr std::string_view kAnyOther = "*";

// The first row that matches holds.
constexpr Placement kPlacements[] = {
    {"ar", "Arabic-title-christmas", 0.4f, 40},
    {"ar", "Arabic-title-professions", 0.4f},
    {"de", "German-title-professions", 0.4f},
    {"de", kAnyOther, 0.6f},
    {"el", "Greek-title-animals", 0.4f},
    {"el", kAnyOther, 0.5f},
    {"es", "Spanish-title-christmas", 0.35f, 50},
    {"fi", "Finnish-title-professions", 0.5f},
    {"fi", kAnyOther, 0.6f},
    {"id", "Indonesian-title-animals", 0.4f},
    {"id", kAnyOther, 0.5f},
    {"it", "Italian-title-sweets", 0.4f, 20},
    {"it", kAnyOther, 0.6f, 20},
    {"ja", "Japanese-title-animals", 0.5f},
    {"ja", "Japanese-title-fairy", 0.5f},
    {"ja", "Japanese-title-professions", 0.5f},
    {"ja", "Japanese_title-christmas", 0.5f, 30},
    {"ko", "Korean_title-christmas", 0.45f, 45},
    {"nb", "Norwegian-title-sea", 0.4f},
    {"nb", "Norwegian-title-professions", 0.4f},
    {"nb", "Norwegian-title-sweets", 0.4f},
    {"pt", "Portuguese-title-sweets", 0.4f},
    {"ro", "Romanian-title-halloween"},
    {"ro", "Romanian-title-christmas", 0.5f, 30},
    {"ro", kAnyOther, 0.5f},
    {"sl", "Slovenian-title-professions", 0.4f},
    {"sl", "Slovenian-title-sweets", 0.4f},
    {"sl", "Slovenian-title-space", 0.4f},
    {"sl", "Slovenian-title-christmas", 0.4f, 45},
    {"th", "Thai-title-animals", 0.35f, 50},
    {"th", "Thai-title-sweets", 0.5f, 35},
    {"th", "Thai-title-space", 0.4f, 45},
    {"th", "Thai_title-christmas", {}, 42.5f},
    {"tr", "Turkish-title-christmas", 0.4f, 45},
    {"tr", "Turkish-title-sweets", 0.5f},
};

}  // namespace

void PackNameSizeHelper::Start() {
  const std::string code = locale::GetLanguageCode(locale::CurrentLanguage());
  const auto* placement = std::ranges::find_if(kPlacements, [&](const Placement& row) {
    return row.code == code && (row.picture == packNameImage->sprite.name || row.picture == kAnyOther);
  });
  if (placement == std::end(kPlacements)) return;
  // Romanian-title-halloween has a row with neither scale nor raise. It ends the search there,
  // before the general "ro" row could scale the picture to 0.5.
  if (placement->scale) ChangeSize(*packNameImage, Vec2(*placement->scale));
  ChangePos(*packNameImage, placement->raise);
}

// `yPos` is a change and not a place: a picture at y 100 with a raise of 40 goes to 140.
void PackNameSizeHelper::ChangePos(Image& image, float yPos) {
  image.GetObject().SetLocalPosition(image.GetObject().LocalPosition() + Vec2(0, yPos));
}

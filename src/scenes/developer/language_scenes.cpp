/*
 * Builds two benches for localisation. The first lays out catalogue terms as labels whose
 * components take care of text, font and outline, and puts a language dropdown on a canvas of its
 * own; one button applies the choice, another loads the scene again. The second has a picture and
 * a button for each sample code, which hands its code to the LocaleSample that holds the picture.
 */
#include "scenes/developer/language_scenes.h"

#include "engine/core/scenes.h"
#include "localization/change_language.h"
#include "localization/hindi_text_helper.h"
#include "localization/language_paths.h"
#include "localization/locale_sample.h"
#include "localization/localized_text.h"
#include "localization/material_changer.h"
#include "localization/target_language_font_changer.h"
#include "scenes/developer/workbench.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "shell/scene_switcher.h"

using namespace engine;
using VantoroUtils::VTToolkitUtilities::AppUtils::Engine::SceneSwitcher;

namespace {

// Above every screen, below the scene transition.
constexpr int kSwitchSortingOrder = 9000;

// Fifteen terms fill five rows, from y 160 down to -180. A sixth row would land at -265 and run
// into the "for-parents" label at -280.
constexpr const char* kSampleTerms[] = {
    "pack-animals",    "pack-christmas",   "pack-dinosaurs", "pack-sweets",    "pack-underwater",
    "pack-fairytales", "pack-professions", "pack-halloween", "pack-space",     "more-games",
    "settings",        "sound-effects",    "notifications",  "privacy-policy", "terms-of-use",
};
// Slovenian has no folder, and Polish no picture: both show the English one.
constexpr const char* kSampleCodes[] = {"en", "de", "el", "ja", "ru", "th", "sl", "pl"};

// Cells fill from left to right, then downwards, which is why the row is subtracted. From a first
// cell of {-450, 160} with rows of 85, index 4 is row 1, column 1, and so {0, 75}.
Vec2 GridCell(int index, Vec2 firstCell, float rowHeight) {
  constexpr int kColumns = 3;
  constexpr float kColumnWidth = 450;
  const int row = index / kColumns;
  return firstCell + Vec2(float(index % kColumns) * kColumnWidth, -float(row) * rowHeight);
}

// The label starts out empty and LocalizedText is given the term. The height of the box also sets
// the font: at 150 high, the automatic size goes up to 90.
Text& AddTerm(Object& canvas, const char* term, Vec2 position, Vec2 size) {
  Text& label = AddLabel(canvas, term, "", size.y, kPlainInk);
  label.autoSize = true;
  label.fontSizeMax = size.y * 0.6f;
  label.GetObject().Rect().Place(kCenter, position, size);
  label.GetObject().Add<LocalizedText>(term);

  auto& fonts = label.GetObject().Add<TargetLanguageFontChanger>();
  fonts.targetLanguage = "Thai";
  fonts.defaultFont = label.font;
  fonts.targetFont = {FontWeight::Bold, Typeface::LoopedThai};
  return label;
}

// Dense or joined scripts get a thinner outline.
void AddOutlines(Text& label) {
  const auto outline = [](float width) { return TextMaterial{.outlineWidth = width, .outlineColor = kPlainInk}; };
  // AddTerm makes the letters in kPlainInk, which is the colour of the outline too, so the outline
  // shows only once they are white.
  label.color = kWhite;
  auto& materials = label.GetObject().Add<MaterialChanger>();
  materials.text = label;
  materials.defaultMaterial = materials.greek = materials.hebrew = outline(0.1f);
  materials.vietnameseRomanian = materials.arabic = materials.hindi = materials.thai = outline(0.08f);
  materials.chinese = materials.japanese = materials.korean = outline(0.06f);
}

void AddSampleTexts(Object& canvas) {
  AddOutlines(AddTerm(canvas, "app-name", {0, 300}, {1300, 150}));
  for (int index = 0; const char* term : kSampleTerms) {
    AddTerm(canvas, term, GridCell(index++, {-450, 160}, 85), {420, 76});
  }
  Object& small = AddTerm(canvas, "for-parents", {0, -280}, {240, 52}).GetObject();
  small.Add<HindiTextHelper>().textRect = small.Rect();
}

void AddLanguageSwitch() {
  Object& root = Object::Create("Language Switch");
  MakeCanvas(root, kSwitchSortingOrder, RenderMode::ScreenSpaceOverlay);
  Image& box = AddBlock(root, "languages", kWhite, 20);
  box.raycastTarget = true;
  box.GetObject().Rect().Pivot(kTopLeft).Place(kTopLeft, {20, -20}, {420, 80});

  auto& change = root.Add<ChangeLanguage>();
  change._dropdown = box.GetObject().Add<Dropdown>();
  // One label serves both: the dropdown has it as its caption, and ChangeLanguage as `_label`.
  change._dropdown->captionText = change._label = AddLabel(box.GetObject(), "caption", "", 32, kPlainInk);
}

}  // namespace

void BuildLanguageSwitchScene() {
  Object& canvas = AddWorkbench("Languages");
  AddSampleTexts(canvas);
  AddLanguageSwitch();
  // Looked up at the press, because the switch lies outside this canvas. One must exist by then,
  // as the result is used without a check.
  AddWorkbenchButton(canvas, "Apply", {-450, -450}, {canvas, [] { Scenes::Find<ChangeLanguage>()->PressLanguage(); }});
  // Fonts, outlines and sizes are chosen once, so they follow a new language only in a new scene.
  auto& switcher = canvas.Add<SceneSwitcher>();
  AddWorkbenchButton(canvas, "Reload", {450, -450}, {switcher, [&switcher] { switcher.GoToScene("LanguageSwitch"); }});
}

void BuildLocaleSampleScene() {
  Object& canvas = AddWorkbench("Locale sample");
  auto& sample = canvas.Add<LocaleSample>();
  sample.tempImage = AddImage(canvas, "picture", Locale::LocalizedPathForResources("parental_gate_title"));
  sample.tempImage->GetObject().Rect().anchoredPosition = {0, 260};
  for (int index = 0; const char* code : kSampleCodes) {
    // `code` is captured by value, since the loop variable changes with each turn. The string
    // literal it points to outlives the button.
    const Callback<> show(sample, [&sample, code] { sample.OnButtonPressed(code); });
    // Eight codes make rows at 40, -90 and -220. Cells of 450 by 130 leave a gap around buttons of
    // 400 by 100.
    AddWorkbenchButton(canvas, code, GridCell(index++, {-450, 40}, 130), show);
  }
}

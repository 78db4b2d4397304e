/*
 * Waits, copies the title's font limit, bend, place and scale to the shadow, and then has the
 * shadow's own RichTextCurve bend its text. That curve is switched off before its values change
 * and on again a moment later, because being enabled is what makes it build.
 */
#include "menu/titles/shadow_title.h"

#include "engine/locale/catalogue.h"
#include "menu/titles/rich_text_curve.h"
#include "menu/titles/text_position_changer.h"

using namespace engine;

namespace {

// By then the title has been placed and bent.
constexpr float kFollowSeconds = 0.05f;
constexpr float kRebendSeconds = 0.01f;
constexpr float kUsualDrop = 9;

// The distance of the sea title's shadow for the languages in `codes`.
struct SeaDrop {
  float drop;
  std::vector<std::string_view> codes;
};
const SeaDrop kSeaDrops[] = {
    {10, {"zh-CN", "zh-TW", "ja", "ko"}},
    {20, {"vi", "el", "he", "ro"}},
    {25, {"th", "ar"}},
    {35, {"bg", "ca", "cs", "da", "de", "es",    "fi", "fr", "hr", "id", "it", "lt", "lv",
          "ms", "nb", "nl", "pl", "pt", "pt-BR", "ru", "sk", "sl", "sr", "sv", "tr", "uk"}},
    {37, {"tl"}},
    {40, {"en", "en-GB", "hu", "hi"}},
};

}  // namespace

Task ShadowTitle::FollowTitle() {
  co_await Seconds(kFollowSeconds);
  Object& shadow = GetObject();
  const Object& original = title->GetObject();
  auto& curve = shadow.Get<RichTextCurve>();
  curve.enabled = false;
  shadow.Get<Text>().fontSizeMax = title->fontSizeMax;
  curve.curveness = original.Get<RichTextCurve>().curveness;
  curve._space = original.Get<RichTextCurve>()._space;
  // Must precede the placing, which reads `change`.
  if (sea) ChangeValue();
  // Below a title at y 300 the shadow lies at 291, or at 275 for the sea pack in "th".
  shadow.SetLocalPosition(original.LocalPosition() - Vec2(0, sea ? change : kUsualDrop));
  shadow.localScale = original.localScale;
  StartRoutine(Enable());
}

Task ShadowTitle::Enable() {
  co_await Seconds(kRebendSeconds);
  GetObject().Get<RichTextCurve>().enabled = true;
}

void ShadowTitle::ChangeValue() {
  // Other packs, like languages without a row, keep the `change` they came with.
  if (title->GetObject().Get<TextPositionChanger>().packName != "sea") return;
  const std::string code = locale::CurrentLanguageCode();
  for (const auto& [drop, codes] : kSeaDrops) {
    if (std::ranges::count(codes, code) > 0) change = drop;
  }
}

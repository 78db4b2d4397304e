#include "scenes/menu/pack_title.h"

#include "engine/locale/catalogue.h"
#include "menu/titles/rich_text_curve.h"
#include "menu/titles/shadow_title.h"
#include "menu/titles/text_position_changer.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"

using namespace engine;

namespace {

// The languages put a title anywhere from 240 to 380. It is lettered large and shown small, so that all of these
// heights lie in a narrow band above the card. Lengths below are in those large units.
constexpr float kLetteringScale = 0.36f;
constexpr float kUsualHeight = 320;
// From the card's centre to the middle of the letters, at the usual height.
constexpr float kRadius = 352 / kLetteringScale;
constexpr Vec2 kTitleSize{2 * kRadius, 170 / kLetteringScale};
constexpr float kFontSize = 104 / kLetteringScale;
// The widest title, as a share of its rectangle.
constexpr float kMaxFill = 0.86f;
// The spread at which letters keep their distances along the arc.
constexpr float kEvenSpread = 2 / std::numbers::pi_v<float>;
constexpr float kShadowDrop = 26;
constexpr float kOutline = 0.085f;
constexpr Color kCream = Color::Hex(0xfff2c4);

std::string TitleNameOf(Pack pack) {
  if (pack == Pack::FairyTales) return "fairyTales";
  return pack == Pack::Underwater ? "sea" : MenuNameOf(pack);
}

// Danish raises its Christmas title by 250 from wherever it stands.
float StartHeightOf(Pack pack) {
  return pack == Pack::Christmas && locale::CurrentLanguageCode() == "da" ? kUsualHeight - 250 : kUsualHeight;
}

// What the language's placement is going to do to a title, and the lettering has to allow for.
struct Restyling {
  float scale = 1;
  float curveness = 1;
};

Restyling RestylingOf(Pack pack) {
  return pack == Pack::FairyTales && locale::CurrentLanguageCode() == "tl" ? Restyling{1.5f, 0.5f} : Restyling{};
}

// The bend lifts a short text more than a long one. A raised pivot takes that back, so that all follow one circle.
void FitToArc(Text& text, Restyling coming) {
  const float fill = text.PreferredWidth() / kTitleSize.x;
  text.fontSize *= std::min(1.f, kMaxFill / fill) / coming.scale;
  const float lift = coming.curveness * (kRadius - text.TextBounds().max.x);
  text.GetObject().Rect().pivot.y += lift / kTitleSize.y;
}

Text& AddLettering(Object& parent, std::string name, Pack pack, Color color, Color outline) {
  Text& text = AddLabel(parent, std::move(name), locale::Translate("pack-" + MenuNameOf(pack)), kFontSize, color);
  text.GetObject().Rect().Place(kCenter, {0, StartHeightOf(pack)}, kTitleSize);
  text.font.weight = FontWeight::Black;
  text.wordWrap = false;
  text.material = {.outlineWidth = kOutline, .outlineColor = outline};
  FitToArc(text, RestylingOf(pack));
  return text;
}

RichTextCurve& Bend(Text& text) {
  auto& curve = text.GetObject().Add<RichTextCurve>();
  curve.curveness = 1;
  curve._space = kEvenSpread;
  return curve;
}

void MakeTitle(Text& title, Pack pack) {
  auto& placement = title.GetObject().Add<TextPositionChanger>();
  placement.packName = TitleNameOf(pack);
  placement.packNameText = title;
  RichTextCurve& curve = Bend(title);
  curve.gradientText.keys = {{0, kCream}, {0.5f, kWhite}, {1, kCream}};
  curve.colorUpdated = true;
  title.GetObject().Add<RichText_Material_Changer>();
}

void MakeShadow(Text& shadow, Text& title) {
  Bend(shadow);
  auto& follower = shadow.GetObject().Add<ShadowTitle>();
  follower.title = title;
  follower.sea = true;
  follower.change = kShadowDrop;
}

}  // namespace

Text& AddPackTitle(Object& parent, Pack pack) {
  Object& lettering = parent.AddChild("lettering");
  lettering.Rect().anchoredPosition.y = (kRadius - kUsualHeight) * kLetteringScale;
  lettering.SetScale(kLetteringScale);

  const Color deep = PackColor(ScenePrefixOf(pack), "deep");
  Text& shadow = AddLettering(lettering, "title-shadow", pack, deep, deep);
  Text& title = AddLettering(lettering, "title-text", pack, kWhite, deep);
  MakeTitle(title, pack);
  MakeShadow(shadow, title);
  return title;
}

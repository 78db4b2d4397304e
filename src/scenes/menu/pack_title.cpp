#include "scenes/menu/pack_title.h"

#include "engine/locale/catalogue.h"
#include "menu/titles/pack_info_provider.h"
#include "menu/titles/rich_text_curve.h"
#include "menu/titles/shadow_title.h"
#include "menu/titles/text_position_changer.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"

using namespace engine;

namespace {

// Half the width is the radius of the bend.
constexpr Vec2 kTitleSize{580, 150};
constexpr float kDefaultHeight = 320;
// At this spread the letters stand as far apart on the arc as they do in a line, which keeps joined scripts joined.
constexpr float kNaturalSpread = 2 / std::numbers::pi_v<float>;
// No letter comes nearer than this to the card's centre.
constexpr float kClearRadius = 282;

// How high a bent title stands depends on its length and on its language's own height, which spread over more than a
// card's radius. This moves its object, the title's parent, until the title just clears the rim.
class TitleSeat : public Component {
 public:
  Ref<Text> title;

 protected:
  void Start() override {
    const Affine toSeat = title->GetObject().LocalToParent();
    std::optional<float> lift;
    for (const CharacterInfo& character : title->Info().characters) {
      if (!character.isVisible) continue;
      const Vec2* corners = &title->Info().meshes[character.materialIndex].vertices[character.vertexIndex];
      const Vec2 foot = toSeat.Point((corners[0] + corners[3]) / 2.f);
      if (std::abs(foot.x) >= kClearRadius) continue;
      const float needed = std::sqrt(kClearRadius * kClearRadius - foot.x * foot.x) - foot.y;
      lift = std::max(lift.value_or(needed), needed);
    }
    GetObject().SetLocalPosition({0, lift.value_or(0)});
  }
};

Text& AddLettering(Object& seat, std::string name, Pack pack, Color face, Color outline) {
  Text& text = AddLabel(seat, std::move(name), locale::Translate("pack-" + MenuNameOf(pack)), 0, face);
  text.GetObject().Rect().Place(kCenter, {0, kDefaultHeight}, kTitleSize);
  text.font.weight = FontWeight::Black;
  text.wordWrap = false;
  text.autoSize = true;
  text.fontSizeMin = 30;
  text.fontSizeMax = 84;
  text.material = {.outlineWidth = 0.075f, .outlineColor = outline};
  return text;
}

void Bend(Text& text) {
  auto& curve = text.GetObject().Add<RichTextCurve>();
  curve.curveness = 1;
  curve._space = kNaturalSpread;
}

}  // namespace

std::string TitleNameOf(Pack pack) {
  if (pack == Pack::FairyTales) return "fairyTales";
  return pack == Pack::Underwater ? "sea" : MenuNameOf(pack);
}

Object& AddPackTitle(Object& card, Pack pack) {
  Object& holder = card.AddChild("title");
  holder.Rect().sizeDelta = {};
  Image& glow = AddImage(holder, "glow", "ui/glow");
  glow.GetObject().Rect().Place(kCenter, {0, 290}, {640, 260});

  Object& seat = holder.AddChild("seat");
  const Color deep = PackColor(ScenePrefixOf(pack), "deep");
  Text& shadow = AddLettering(seat, "shadow", pack, deep, deep);
  Text& title = AddLettering(seat, "name", pack, kWhite, deep);

  // They start in this order: placed, bent, seated.
  auto& placement = title.GetObject().Add<TextPositionChanger>();
  placement.packName = TitleNameOf(pack);
  placement.packNameText = title;
  title.GetObject().Add<RichText_Material_Changer>();
  Bend(title);
  Bend(shadow);
  shadow.GetObject().Add<ShadowTitle>().title = title;
  seat.Add<TitleSeat>().title = title;

  auto& info = holder.Add<PackInfoProvider>();
  info.packName = MenuNameOf(pack);
  info.packNameImage = glow;
  info.packNameRichText = title;
  info.textColor = title.color;
  return holder;
}

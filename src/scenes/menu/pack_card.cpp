#include "scenes/menu/pack_card.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_views.h"
#include "engine/core/screen.h"
#include "menu/category_game_button.h"
#include "menu/main_menu.h"
#include "menu/pack_box_animation.h"
#include "menu/pack_loader.h"
#include "menu/titles/pack_info_provider.h"
#include "scenes/content/pack_item.h"
#include "scenes/kit/pictures.h"
#include "scenes/menu/pack_title.h"

using namespace engine;

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr float kNeighbourScale = 0.6f;
constexpr float kNeighbourTilt = -5;
// Cards sit below the middle, so that card and title together are centred.
constexpr float kCardHeight = -55;
// A little short of the time that the animator is given, so that every clip reaches its last pose.
constexpr float kClipSeconds = kCardMotionMilliseconds / 1000.f - 0.05f;

// 0 on a 4:3 screen, 1 on a 16:9 one.
float Wideness() { return std::clamp((Screen::Aspect() - 4.f / 3) / (16.f / 9 - 4.f / 3), 0.f, 2.f); }
// From one card to the next: both neighbours are whole, and those beyond them are out of sight.
float Pitch() { return Lerp(510.f, 660.f, Wideness()); }
float CardScale() { return Lerp(0.98f, 1.14f, std::min(Wideness(), 1.f)); }

AnimationClip Slide(std::string trigger, Axis axis, float from, float to, Easing ease) {
  const auto move = [axis](Object& card, float place) { card.Rect().anchoredPosition[axis] = place; };
  return {std::move(trigger), kClipSeconds, {{{{0, from}, {kClipSeconds, to, ease}}, move}}};
}

void AddEntrancesAndExits(Object& card) {
  const float aside = Pitch() * 1.1f;
  constexpr float kAway = 1000;
  auto& animator = card.Add<Animator>();
  animator.enabled = false;
  animator.clips = {
      Slide("InC", kVertical, -kAway, kCardHeight, OutBack), Slide("OutC", kVertical, kCardHeight, kAway, InBack),
      Slide("InL", kHorizontal, -aside, 0, OutBack),         Slide("OutL", kHorizontal, 0, -aside, InBack),
      Slide("InR", kHorizontal, aside, 0, OutBack),          Slide("OutR", kHorizontal, 0, aside, InBack),
  };
}

SkeletonGraphic& AddCharacter(Object& card, Pack pack) {
  Object& holder = card.AddChild("character");
  holder.Rect();
  auto& character = holder.AddChild("skeleton").Add<SkeletonGraphic>();
  character.GetObject().Rect();
  character.raycastTarget = false;
  character.Initialize(SkeletonData::Load("skeletons/" + ScenePrefixOf(pack)));
  character.skeleton.SetAnimation(0, "idle", /*loop=*/true);
  return character;
}

// The title turns about the card's centre, and has a glow behind it while its card is the chosen one.
void AddTitle(Object& card, Pack pack) {
  Object& title = card.AddChild("title");
  title.Rect();
  Image& glow = AddImage(title, "glow", "ui/glow");
  glow.GetObject().Rect().Place(kCenter, {0, 345}, {760, 260});

  auto& info = card.Add<PackInfoProvider>();
  info.packName = MenuNameOf(pack);
  info.packNameImage = glow;
  info.packNameRichText = AddPackTitle(title, pack);
}

void AddShaping(Object& card, const CategoryGameButton& button) {
  const float pitch = Pitch() / kCanvasUnitsPerWorldUnit;
  auto& box = card.Add<PackBoxAnimation>();
  box.Background = card.Get<Image>();
  box.divider = pitch / (1 - kNeighbourScale);
  box.NameRect = button.textTransform;
  box.AngleSpeed = kNeighbourTilt / pitch;
  box.SkeletonParent = button.skeletonPivotTransform->Rect();
  box.skeletonSpeed = 2.5f;
  // The character leans on its way, and stands nearly upright beside the centre.
  box.curve = {{0, 1}, {0.5f, 1.6f}, {1, 0.4f}};
  box.Name = button.textImage;
  box.Centred = kWhite.WithAlpha(0.35f);
  box.Distant = kWhite.WithAlpha(0);
  box.ColorDistance = 2 / pitch;
}

}  // namespace

Object& AddPackCard(Object& parent, Pack pack) {
  Object& item = parent.AddChild(MenuNameOf(pack));
  item.Rect().sizeDelta.x = Pitch() - NewMenu::MainMenu::kItemSpacing;
  item.SetScale(CardScale());

  Image& face = AddImage(item, "card-" + MenuNameOf(pack), "packs/" + ScenePrefixOf(pack) + "/card");
  face.raycastTarget = true;
  Object& card = face.GetObject();
  card.Rect().anchoredPosition.y = kCardHeight;
  card.Add<PackLoader>().packName = MenuNameOf(pack);
  SkeletonGraphic& character = AddCharacter(card, pack);
  AddTitle(card, pack);
  AddPackItem(item, card, &character, pack);

  auto& button = card.Add<CategoryGameButton>();
  button.FillFromHierarchy();
  button.skeletonPivotTransform = character.GetObject().Parent();
  AddEntrancesAndExits(card);
  AddShaping(card, button);
  return item;
}

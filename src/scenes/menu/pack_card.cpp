#include "scenes/menu/pack_card.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_views.h"
#include "menu/category_game_button.h"
#include "menu/pack_box_animation.h"
#include "menu/pack_loader.h"
#include "menu/titles/pack_info_provider.h"
#include "scenes/content/pack_item.h"
#include "scenes/kit/pictures.h"
#include "scenes/menu/pack_title.h"

using namespace engine;

namespace {

// With the menu's spacing, this sets the distance from card to card.
constexpr Vec2 kItemSize{380, 800};
constexpr Vec2 kTouchArea{520, 660};
constexpr float kCardHeight = -64;
// As CategoryGameButton sets it.
constexpr float kCardScale = 1.25f;
constexpr float kClipSeconds = 0.75f;
constexpr float kOffStage = 1400;
constexpr float kRollDegrees = 70;

void SetScale(Object& card, float scale) { card.SetScale(scale * kCardScale); }

// From -1, out on the left, through 0 to 1, out on the right.
void Roll(Object& card, float side) {
  card.SetLocalPosition({side * kOffStage, kCardHeight});
  card.localRotation = -side * kRollDegrees;
}

void AddEntrancesAndExits(Object& card) {
  auto& animator = card.Add<Animator>();
  animator.enabled = false;
  const auto add = [&](const char* trigger, Curve curve, void (*set)(Object&, float)) {
    animator.clips.push_back({trigger, kClipSeconds, {{std::move(curve), set}}});
  };
  add("InC", {{0.1f, 0}, {kClipSeconds, 1, OutBack}}, SetScale);
  add("InL", {{0.1f, -1}, {kClipSeconds, 0, OutCubic}}, Roll);
  add("InR", {{0.1f, 1}, {kClipSeconds, 0, OutCubic}}, Roll);
  add("OutC", {{0, 1}, {0.15f, 0.92f, OutQuad}, {kClipSeconds, 1.14f, OutBack}}, SetScale);
  add("OutL", {{0, 0}, {kClipSeconds, -1, InBack}}, Roll);
  add("OutR", {{0, 0}, {kClipSeconds, 1, InBack}}, Roll);
}

SkeletonGraphic& AddCharacter(Object& card, Pack pack) {
  Object& pivot = card.AddChild("character-pivot");
  pivot.Rect();
  auto& character = pivot.AddChild("character").Add<SkeletonGraphic>();
  character.GetObject().Rect();
  character.raycastTarget = false;
  character.Initialize(SkeletonData::Load("skeletons/" + ScenePrefixOf(pack)));
  character.skeleton.SetAnimation(0, "idle", true);
  return character;
}

void AddLean(Object& item, Image& face, Object& title, Object& characterPivot) {
  auto& lean = item.Add<PackBoxAnimation>();
  lean.SkeletonParent = characterPivot.Rect();
  lean.NameRect = title.Rect();
  lean.Name = title.Get<PackInfoProvider>().PackaNameImage();
  lean.Background = face;
  lean.divider = 16;
  lean.AngleSpeed = -1.6f;
  lean.skeletonSpeed = 0.6f;
  lean.curve = {{0, 0}, {1, 1}};
  lean.ColorDistance = 0.25f;
  lean.Centred = kWhite.WithAlpha(0.35f);
  lean.Distant = kWhite.WithAlpha(0);
}

}  // namespace

BundlesNamesHolder& AddPackCard(Object& parent, Pack pack) {
  Object& item = parent.AddChild("item");
  item.Rect().sizeDelta = kItemSize;

  // The card itself takes the presses, on its title too, and nothing in it does.
  Object& card = item.AddChild("card-" + MenuNameOf(pack));
  card.Rect().Pivot({0.5f, 0.4f}).Place(kCenter, {0, kCardHeight}, kTouchArea);
  card.Add<Image>(kClear);
  card.Add<PackLoader>().packName = MenuNameOf(pack);

  Image& face = AddImage(card, "face", "packs/" + ScenePrefixOf(pack) + "/card");
  Object& title = AddPackTitle(card, pack);
  SkeletonGraphic& character = AddCharacter(card, pack);
  BundlesNamesHolder& holder = AddPackItem(item, card, &character, pack);
  for (Object* part : card.Children()) part->Rect().anchorMin = part->Rect().anchorMax = card.Rect().pivot;

  auto& button = card.Add<CategoryGameButton>();
  button.FillFromHierarchy();
  button.skeletonPivotTransform = character.GetObject().Parent();
  AddEntrancesAndExits(card);
  AddLean(item, face, title, *button.skeletonPivotTransform);
  return holder;
}

#include "scenes/content/pack_item.h"

#include "content/downloading_animation.h"
#include "content/trigger_changer.h"
#include "engine/anim/skeleton_views.h"
#include "engine/render/canvas.h"
#include "scenes/kit/pictures.h"

using namespace engine;

namespace {

constexpr int kArrows = 3;
constexpr float kRingRadius = 140;
constexpr Vec2 kWindowSize{160, 130};
// An arrow touches the zone just as its top leaves the window.
constexpr Vec2 kZoneSize{100, 60};
// The cards' own canvases lie below this.
constexpr int kSparkOrder = 2100;

Object& AddGroup(Object& parent, std::string name, Vec2 size = {}) {
  Object& group = parent.AddChild(std::move(name));
  group.Rect().sizeDelta = size;
  return group;
}

// Out of sight until the pack item lets it grow.
void Stow(Object& object) { object.SetActive(false).SetScale(0); }

void AddLock(BundlesNamesHolder& holder, Object& look) {
  holder.backgroundShadow = AddImage(look, "shade", "ui/lock-backdrop");
  holder.lockBack = AddImage(look, "lock-backdrop", "ui/lock-backdrop", kWhite.WithAlpha(0.5f));
  AddImage(holder.lockBack->GetObject(), "lock", "ui/lock").GetObject().At({0, 150}).SetScale(0.85f);
}

void AddRing(BundlesNamesHolder& holder, Object& look) {
  Object& track = AddImage(look, "progress-track", "ui/circle", Color(0.13f, 0.1f, 0.33f, 0.55f)).GetObject();
  track.Rect().sizeDelta = Vec2(2 * kRingRadius + 56);
  Object& ring = AddGroup(look, "progress-ring");
  holder.loadAnimationIndicator = ring.Add<LoadingIndicator>();
  for (int i = 0; i < kLevelsPerPack; ++i) {
    const float degrees = 360 * float(i) / kLevelsPerPack;
    Image& segment = AddImage(ring, "segment", "ui/ring-segment", LoadingIndicator::kDim);
    segment.GetObject().At(kRingRadius * Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))));
    segment.GetObject().localRotation = -degrees;
    holder.loadAnimationIndicator->images.push_back(segment);
  }
  holder.progressBarBackground = track;
  holder.progressBar = ring;
  Stow(track);
  Stow(ring);
}

Image& AddArrow(Object& content) {
  Image& arrow = AddImage(content, "arrow", "ui/download-arrow");
  Vec2& size = arrow.GetObject().Rect().sizeDelta;
  size *= DownloadingAnimation::kArrowHeight / size.y;
  arrow.GetObject().Add<BoxCollider>(size);
  return arrow;
}

Object& AddRecycleZone(Object& window) {
  Object& zone = window.AddChild("recycle-zone");
  zone.Rect().Place(kBottom, {0, -100}, kZoneSize);
  zone.Add<BoxCollider>(kZoneSize).isTrigger = true;
  zone.Add<TriggerChanger>();
  return zone;
}

void AddStrip(BundlesNamesHolder& holder, Object& look) {
  Object& window = AddGroup(look, "arrow-window", kWindowSize).At({0, 14});
  window.Add<RectMask>().enabled = false;
  auto& strip = look.Add<DownloadingAnimation>();
  strip.enabled = false;
  strip.contentRectTransform = AddGroup(window, "arrows").At(DownloadingAnimation::kContentRest);
  strip.collider = AddRecycleZone(window);
  for (int i = 0; i < kArrows; ++i) {
    holder.downloadSigns.push_back(AddArrow(*strip.contentRectTransform));
    strip.images.push_back(holder.downloadSigns.back()->GetObject().SetActive(i == 0));
  }
  strip.LineUpArrows();
  holder.mask = window;
  holder.downloadBottomSign = AddImage(look, "tray", "ui/download-tray");
  holder.downloadBottomSign->GetObject().At({0, -38}).Rect().sizeDelta *= 0.85f;
}

ParticleSystem& AddSparks(Object& look) {
  auto& sparks = AddGroup(look, "sparks").Add<ParticleSystem>();
  sparks.sprites = {Sprite::Load("ui/star-particle"), Sprite::Load("ui/spark")};
  sparks.color = {1, 0.87f, 0.3f, 1};
  sparks.sortingOrder = kSparkOrder;
  sparks.burstCount = 24;
  sparks.startRadius = 90;
  sparks.lifetime = {1.1f, 1.7f};
  sparks.speed = {260, 520};
  sparks.size = {32, 56};
  sparks.gravity = 90;
  sparks.playOnEnable = true;
  return sparks;
}

void AddTick(BundlesNamesHolder& holder, Object& look) {
  holder.lightningImage = AddImage(look, "burst", "ui/burst");
  holder.checkSign = AddImage(look, "tick", "ui/download-tick");
  holder.particle = AddSparks(look);
  Stow(holder.lightningImage->GetObject());
  Stow(holder.checkSign->GetObject());
  Stow(holder.particle->GetObject());
}

}  // namespace

BundlesNamesHolder& AddPackItem(Object& item, Object& card, SkeletonGraphic* character, Pack pack) {
  auto& holder = item.Add<BundlesNamesHolder>();
  holder.pack = pack;
  holder.packName = MenuNameOf(pack);
  holder.bundleNames = LevelNamesOf(pack);
  holder.isBuiltIn = IsPackBuiltIn(pack);
  holder.packSkeleton = character;
  if (character) character->freeze = true;

  Object& look = AddGroup(card, "download-look").SetActive(false);
  holder.cdn_ui_Objects = look;
  AddLock(holder, look);
  AddRing(holder, look);
  AddStrip(holder, look);
  AddTick(holder, look);
  return holder;
}

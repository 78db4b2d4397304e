/*
 * Sets up the carousel and then keeps it in step with the scroll. Created locks the gallery, picks
 * the pages of packs on the device, opens the stored pack and starts the timed routines: the
 * button wave, whose end unlocks the gallery, the first background show, and the switch that
 * allows scrubbing. From then on LateUpdate loads or drops pictures, scales pages by their
 * distance from the centre and moves the backgrounds with the drag. It leaves the backgrounds
 * alone while an arrow or the exit to the menu plays them.
 */
#include "menu/gallery/gallery_view.h"

#include "content/gallery_packs_bundles_checker.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "engine/tween/tweens.h"
#include "menu/gallery/button_wave.h"
#include "menu/gallery/gallery_page.h"
#include "menu/gallery/page_pictures.h"
#include "menu/menu_prefs.h"
#include "shell/audio/audio_clip_extensions.h"
#include "toolkit/screen_utils.h"

using namespace engine;

namespace {

constexpr Vec2 kBackButtonPosition{25, -25};
constexpr float kSlideInSeconds = 0.5f;
constexpr float kScaleInDelay = 0.1f;
// The curtain has lifted by then, and the opening page's scenery swings in.
constexpr float kBackgroundDelay = 1;
constexpr float kScrubDelay = 1.5f;
constexpr float kScrollSpeed = 0.3f;
constexpr float kSidePageScale = 0.7f;
// In widths of the view. The carousel draws no page farther than one and a half heights of the view from the centre,
// so a page that a fling carries past has its pictures before it comes into sight.
constexpr float kPictureReach = 1.5f;

constexpr float kSquatAspect = 1.55f;
constexpr float kWideAspect = 1.7f;
constexpr float kWideArrowInset = 100;

// Positions in the animation of a background.
constexpr float kBackgroundGone = 1.5f;
constexpr float kBackgroundShown = 0.5f;

bool IsOnDevice(const Object& page) {
  const auto& checker = page.Get<GalleryPacksBundlesChecker>();
  return checker.isDownloaded || checker.isBuiltIn;
}

}  // namespace

void GalleryView::Created() {
  ChangeGalleryItems();
  log::Info("{}", Prefs::GetString(kPackToLoadKey));
  Instance = this;
  SetLocked(true);
  tween::AnchorMove(backButton, kBackButtonPosition, kSlideInSeconds).Ease(OutBack);
  CreateGalleryView();
  StartRoutine(ActivateBackgroundTransitions());
}

void GalleryView::Enabled() { AudioClipExtensions::PlayMusicIfNotPlaying(backgroundMainMenuSound, 1, true, true); }

void GalleryView::SetLocked(bool locked) {
  isClickable = !locked;
  eventSystem->SetActive(!locked);
}

Vec2 GalleryView::GetScreenSizeInWorld() { return Camera::Main().ScreenToWorld(Screen::Size()); }

// Aspects between 1.55 and 1.7 keep the arrows as they are laid out. At 16:9, about 1.78, the
// graphics move in by 100 on either side, and at 4:3, about 1.33, they go to 0.
void GalleryView::ChangeGalleryItems() {
  const float aspect = Camera::Main().Aspect();
  if (aspect > kSquatAspect && aspect < kWideAspect) return;
  const bool isWide = aspect >= kWideAspect;
  const Vec2 inset{isWide ? kWideArrowInset : 0, 0};
  leftButton->Child(0).SetLocalPosition(inset);
  rightButton->Child(0).SetLocalPosition(-inset);
  log::Info("{}", isWide ? "IPhone" : "Ipad");
}

void GalleryView::CreateGalleryView() {
  ChoosePages();
  // Index takes the front page, so an empty gallery must turn back here. It stays locked, since no
  // button wave will run to unlock it.
  if (_actualGallery.empty()) return void(StartRoutine(ReturnToMenu()));
  CreateScrollView(_actualGallery, PageSpacing());
  StartBackgrounds(_actualGallery);
  ScrollToItem(Index(_actualGallery), false, kScrollSpeed);
  KeepNearPictures();
  touchEnabled = true;
  for (const Ref<Object>& arrow : {leftButton, rightButton}) {
    tween::AnchorMove(arrow, Vec2(0), kSlideInSeconds).Ease(OutBack);
  }
}

float GalleryView::PageSpacing() { return GalleryScreenType() == EngineUtils::ScreenType::LongPhone ? 1000 : 500; }

void GalleryView::ChoosePages() {
  const auto offer = [this](Object& page, bool isWanted) {
    const bool isShown = isWanted && IsOnDevice(page);
    if (isShown) _actualGallery.emplace_back(page);
    page.SetActive(isShown);
    return isShown;
  };
  for (const Ref<Object>& page : galleryItemsHolder) offer(*page, true);
  // Taken before any clone is added, so that the first of them does not change the answer for the
  // rest. Two packs can give four pages; a single pack stays alone.
  const bool tooFew = _actualGallery.size() == 2 || _actualGallery.size() == 3;
  for (const Ref<Object>& page : galleryItemsCloneHolder) {
    if (offer(*page, tooFew)) log::Info("Adding");
  }
}

// Picks the page to open on and starts its buttons growing. With packs A and B and their clones, a
// stored B matches both its pages. ChildCounter has shrunk the buttons on both, so both must grow,
// and the later one, the clone, is returned.
Ref<Object> GalleryView::Index(const Pages& pages) {
  Pages opening = pages;
  std::erase_if(opening, [](const Ref<Object>& page) { return !page->Get<PackStatusChecker>().IsPackToLoad(); });
  // No page shown holds the stored pack, so the first one opens, and its buttons, still at full
  // size, are shrunk for the wave.
  if (opening.empty()) {
    opening = {pages.front()};
    pages.front()->Child(0).Get<ChildCounter>().SetAllScaleSmall();
  }
  for (const Ref<Object>& page : opening) {
    StartRoutine(ScaleInGameButtonsWhenGameStartedForBuiltIn(page->Child(0).Get<ChildCounter>()));
  }
  return opening.back();
}

Task GalleryView::ScaleInGameButtonsWhenGameStartedForBuiltIn(Ref<ChildCounter> grid) {
  co_await Seconds(kScaleInDelay);
  // The list stays reversed, so these buttons will also leave in the order they came.
  std::ranges::reverse(grid->GetChildren());
  ScaleInAWave(grid->GetChildren(), 1, OutBack).OnComplete(*this, [this] { SetLocked(false); });
}

void GalleryView::StartBackgrounds(const Pages& pages) {
  for (const Ref<Object>& page : pages) {
    StartRoutine(LoadBackground(page->Child(0).Get<GalleryItems>().BackgroundObject().SetActive(true)));
  }
}

// Every page's routine restarts the show of the page centred by then, all in the same frame, so it plays once.
Task GalleryView::LoadBackground(Ref<Object> background) {
  co_await Seconds(kBackgroundDelay);
  background->SetPosition({0, 0});
  StartTask(BackgroundOfPage(*GetCurrentObjectInCenter()).PlayShowAnimation());
}

Task GalleryView::ActivateBackgroundTransitions() {
  co_await Seconds(kScrubDelay);
  // A single page has no neighbour to cross over to, so it is never scrubbed.
  _activateBackGroundSmoothTransition = _actualGallery.size() > 1;
}

void GalleryView::LateUpdate() {
  KeepNearPictures();
  ScaleUIElements();
  if (_activateBackGroundSmoothTransition && !isBackButtonPressed && !isNextPreviousButtonPressed) ScrubBackgrounds();
}

// The centred page and its neighbours keep theirs at all times, ready for a drag or an arrow.
void GalleryView::KeepNearPictures() {
  const float reach = kPictureReach * EngineUtils::ScreenUtils::ScreenWidth(1);
  const std::array near{GetCurrentObjectInCenter(), GetNextObjectToCenter(), GetPreviousObjectToCenter()};
  for (const Ref<Object>& page : _actualGallery) {
    const bool isNear = std::ranges::find(near, page) != near.end() || std::abs(page->Position().x) < reach;
    page->Get<PagePictures>().Keep(isNear);
  }
}

void GalleryView::ScaleUIElements() {
  const float rightEdge = GetScreenSizeInWorld().x;
  for (const Ref<Object>& page : _actualGallery) {
    // Full size at the centre, 0.85 halfway to the right edge and 0.7 from the edge outwards, on
    // either side.
    page->SetScale(Lerp(1.f, kSidePageScale, Clamp01(std::abs(page->Position().x) / rightEdge)));
  }
}

void GalleryView::ScrubBackgrounds() {
  pageWidth = EngineUtils::ScreenUtils::ScreenWidth(1);
  const Ref<Object> current = GetCurrentObjectInCenter();
  const float x = current->Position().x;
  // A page left of the centre is making way for the next one, which comes in from the right.
  const Ref<Object> neighbour = x < 0 ? GetNextObjectToCenter() : GetPreviousObjectToCenter();
  SetBackground(current->Get<GalleryPackBackgroundHolder>(), neighbour->Find<GalleryPackBackgroundHolder>(),
                GetValue(1 - Clamp01(std::abs(x) / pageWidth)));
}

// Hands the screen from one background to the other. Percent 1 puts them at 0.5 and -0.5, shown
// and yet to enter; 0.5 puts them at 1 and 0, one gone and the other about to come; 0 puts them at
// 1.5 and 0.5. So the old one is out before the new one comes in. A null next matches no page.
void GalleryView::SetBackground(GalleryPackBackgroundHolder& current, GalleryPackBackgroundHolder* next,
                                float percent) {
  for (const Ref<Object>& page : _actualGallery) {
    auto& holder = page->Get<GalleryPackBackgroundHolder>();
    float position = kBackgroundGone;
    if (&holder == &current) position = kBackgroundGone - percent;
    if (&holder == next) position = kBackgroundShown - percent;
    holder.GalleryBackgrounAnimationUnit().SetAnimationPosition(position);
  }
}

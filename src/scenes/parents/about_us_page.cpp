/*
 * Lays out the about-us page as a column: a picture beside a story, a grid of promise cards, a
 * callout and the footer. BuildAboutUsPage calls the helpers in the order in which the sections
 * stand. The story's filler sits on the page and points at a picture, a heading and a paragraph
 * that already hold built-in content, while the promises are written once from the catalogue and
 * no filler refers to them.
 */
#include "engine/core/resources.h"
#include "engine/locale/catalogue.h"
#include "parents/for_parents_settings.h"
#include "parents/layout/grid_adjusters.h"
#include "parents/layout/section_adjusters.h"
#include "parents/pages/about_us_filler.h"
#include "scenes/parents/page_frame.h"
#include "scenes/parents/pages.h"
#include "scenes/parents/parents_assets.h"
#include "toolkit/adaptive_layout_group.h"

namespace parents_ui {

using namespace engine;

using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;

namespace {

// Each promise says "<term>-heading" and "<term>-text".
constexpr struct {
  // Names the card object as well as the picture on its badge.
  const char* icon;
  Color color;
  std::string_view term;
} kPromises[] = {
    {"smile", kOrange, "about-ages"},
    {"clock", kGreen, "about-hurry"},
    {"shield", kBlue, "about-grown-ups"},
    {"speech", kPink, "about-languages"},
};

void AddStory(Object& page) {
  Object& section = page.AddChild("story");
  auto& group = section.Add<VantoroUtils::VTToolkitUIElements::UIKit::AdaptiveLayoutGroup>();
  group._isVertical = Adjuster::IsVerticalPhone();
  group.childAlignment = ChildAlignment::MiddleLeft;
  group.spacing = 16;
  section.Rect();
  Object& picture = ShareWidth(AddColumn(section, "picture"));
  Object& texts = ShareWidth(AddColumn(section, "texts", 14));
  auto& adjuster = section.Add<ColumnAdjuster>();
  // The same two columns serve both arrangements: the picture is the top or the left one, the
  // texts are the bottom or the right one.
  adjuster._topContainer = adjuster._leftContainer = picture;
  adjuster._bottomContainer = adjuster._rightContainer = texts;

  auto& filler = page.Add<Pages::AboutUsFiller>();
  // The scene loads the same key into the controller's list of contents, so a change of key has to
  // be made in both places.
  filler._remoteContent = Resources::Load<Pages::HomeContent>(kHomeContent);
  filler._image = AddCard(picture, "about-picture");
  filler._image->sprite = Sprite::Load("mascot/portrait");
  filler._image->preserveAspect = true;
  Element(filler._image->GetObject()).preferredHeight = 400;
  filler._heading = AddText(texts, "about-heading", locale::Translate("about-heading"), kHeading);
  filler._paragraph = AddText(texts, "about-paragraph", LinkedText("about-story"), kBody);
  OpenLinksOf(*filler._paragraph);
}

// Each card is a row with a badge and, in the remaining width, a heading above its text. A further
// promise needs a row in kPromises, an icon and two catalogue terms, and no change here.
void AddPromises(Object& page) {
  Object& cells = ShareWidth(page.AddChild("promises"));
  auto& grid = cells.Add<GridLayoutGroup>();
  grid.cellSize = {460, 150};
  grid.spacing.x = 48;
  // A card grows with what it says, and keeps the room above and below that the English cards have.
  grid.cellHeightFitsContent = true;
  cells.Add<Grid2in1Adjuster>()._idealCellSize = 440;
  for (const auto& promise : kPromises) {
    Object& card = AddCard(cells, promise.icon).GetObject();
    MakeRow(card, 24, {.left = 28, .right = 20, .top = 20, .bottom = 20});
    AddBadge(card, promise.icon, promise.color);
    Object& texts = ShareWidth(AddColumn(card, "texts"));
    AddText(texts, "heading", TranslatePart(promise.term, "-heading"), kRowLabel);
    AddText(texts, "text", TranslatePart(promise.term, "-text"), kSmallPrint);
  }
}

}  // namespace

Object& BuildAboutUsPage(Object& viewport) {
  Object& page = AddPage(viewport, "about-us-page", "about-us");
  page.Add<Pages::PageSetup>();
  AddStory(page);
  AddPromises(page);
  // The padding of 24 adds to the page column's own spacing of 24, so the callout stands 48 below
  // the promises.
  AddCallout(AddColumn(page, "site", 0, {.top = 24}),
             {TranslatePart("about-site", "-heading"), TranslatePart("about-site", "-text"),
              TranslatePart("about-site", "-button"), "vantoro"});
  AddFooter(page);
  return page;
}

}  // namespace parents_ui

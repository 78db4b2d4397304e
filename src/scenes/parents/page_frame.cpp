/*
 * Builds what the pages share: the growing column with its title, the callout card and the footer.
 * A page starts with AddPage, adds its own sections and closes with AddFooter. Footer and callout
 * follow one pattern: an adaptive group whose adjuster is given a left and a right container, to
 * be placed side by side or stacked.
 */
#include "scenes/parents/page_frame.h"

#include "engine/locale/catalogue.h"
#include "parents/layout/page_height_keeper.h"
#include "parents/layout/section_adjusters.h"
#include "toolkit/adaptive_layout_group.h"
#include "toolkit/app_build.h"
#include "toolkit/text_adjuster.h"

namespace parents_ui {

using namespace engine;

using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;
using namespace VantoroUtils::VTToolkitUIElements::UIKit;

namespace {

// Keeps its children at their own width, so that its alignment shows.
VerticalLayoutGroup& AddLooseColumn(Object& parent, std::string name, float spacing = 0) {
  auto& group = MakeColumn(parent.AddChild(std::move(name)), spacing);
  group.childForceExpandWidth = false;
  return group;
}

// The adjuster goes on `resizing` and not on the text, so one object can carry several: a
// callout's box gets one for its heading and one for its paragraph.
void CentreOnUprightPhone(Text& text, TextAlignment otherwise, Object& resizing) {
  auto& adjuster = resizing.Add<TextAdjuster>();
  adjuster._textField = text;
  adjuster._baseAlignment = otherwise;
}

// The term is both the object's name and the catalogue key; linkId is a separate name, as in
// "privacy-policy" and "privacy".
void AddFooterLink(Object& column, std::string_view term, std::string linkId) {
  Text& label = AddText(column, std::string(term), locale::Translate(term), {26, FontWeight::Bold, kAccent});
  // A line of size 26 gets a height of at least 64, which gives a finger more to hit.
  Element(label.GetObject()).minHeight = 64;
  Button& button = MakePressable(ShrinkToFit(label));
  button.pressedTint = kWhite.WithAlpha(0.55f);
  OpenOnClick(button, std::move(linkId));
}

HorizontalLayoutGroup& AddFooterLinks(Object& footer) {
  auto& links = MakeRow(ShareWidth(footer.AddChild("links")), 48);
  Object& smallPrint = AddLooseColumn(links.GetObject(), "small-print").GetObject();
  AddFooterLink(smallPrint, "privacy-policy", "privacy");
  AddFooterLink(smallPrint, "terms-of-use", "terms");
  Object& feedback = AddLooseColumn(links.GetObject(), "feedback").GetObject();
  AddFooterLink(feedback, "contact-us", "contact_us");
  AddFooterLink(feedback, "rate-us", "rate_us");
  return links;
}

HorizontalLayoutGroup& AddVersion(Object& footer) {
  auto& group = MakeRow(footer.AddChild("version"));
  // The label starts empty, and AppBuild sits on the same object as the text.
  Object& label = AddText(group.GetObject(), "label", "", kSmallPrint).GetObject();
  label.Add<VantoroUtils::VTToolkitUtilities::AppUtils::Engine::AppBuild>();
  return group;
}

AdaptiveLayoutGroup& MakeAdaptive(Object& object, float spacing, Edges padding) {
  auto& group = object.Add<AdaptiveLayoutGroup>();
  // Its adjuster runs only after the first frame has been drawn.
  group._isVertical = Adjuster::IsVerticalPhone();
  group.spacing = spacing;
  group.padding = padding;
  group.childAlignment = ChildAlignment::MiddleCenter;
  object.Rect();
  return group;
}

}  // namespace

Object& AddPage(Object& viewport, std::string name, std::string_view titleTerm) {
  Object& page = AddColumn(viewport, std::move(name), 24, {.left = 32, .right = 32, .top = 36, .bottom = 24});
  // With the pivot at the top, a page that gets taller grows downwards and its title stays in
  // place.
  RectTransform& rect = page.Rect().Pivot(kTop);
  rect.anchorMin = kTopLeft;
  rect.anchorMax = kTopRight;
  // The anchors span the viewport's width, so a size delta of zero makes the page exactly as wide.
  // The height comes from the fitter below, and may exceed the viewport's.
  rect.sizeDelta = {};
  page.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Element(page);
  page.Add<PageHeightKeeper>();
  // The downloads page finds this object by the name "title".
  AddText(page, "title", locale::Translate(titleTerm), kTitle);
  return page;
}

void AddFooter(Object& page) {
  // Takes whatever height the page has beyond its content, which pushes the rule and the footer to
  // the bottom of a short page.
  Element(page.AddChild("gap")).flexibleHeight = 1;
  Element(AddBlock(page, "rule", kPaleAccent).GetObject()).minHeight = 3;

  Object& footer = page.AddChild("footer");
  MakeAdaptive(footer, 0, {});
  auto& adjuster = footer.Add<FooterAdjuster>();
  adjuster._leftContainer = AddFooterLinks(footer);
  adjuster._rightContainer = AddVersion(footer);
}

// The texts form the left container and the button the right one. The box carries the adaptive
// group, the CalloutAdjuster and the text adjusters together.
void AddCallout(Object& parent, const Callout& callout) {
  Object& box = AddCard(parent, "callout", kPaleAccent).GetObject();
  MakeAdaptive(box, 16, Edges::All(32));
  auto& adjuster = box.Add<CalloutAdjuster>();

  adjuster._leftContainer = AddLooseColumn(box, "texts", 4);
  Object& texts = ShareWidth(adjuster._leftContainer->GetObject());
  // Wraps each text in a loose column of its own, because the adjuster is given the column and not
  // the text.
  const auto addLine = [&](std::string name, const std::string& text, const TextStyle& style) {
    VerticalLayoutGroup& group = AddLooseColumn(texts, std::move(name));
    CentreOnUprightPhone(AddText(group.GetObject(), "text", text, style), TextAlignment::Left, box);
    // The group belongs to its object in the tree, so the address stays good after the lambda
    // returns.
    return &group;
  };
  adjuster._leftHeading = addLine("heading", callout.heading, kHeading);
  adjuster._leftParagraph = addLine("paragraph", callout.paragraph, kBody);

  adjuster._rightContainer = AddLooseColumn(box, "action");
  OpenOnClick(AddPill(adjuster._rightContainer->GetObject(), "callout-button", callout.buttonLabel), callout.linkId);
}

}  // namespace parents_ui

/*
 * Lays out the FAQ page: a list of drop-down cards, a contact callout and the footer. The rows are
 * all made ahead with empty texts, and the filler on the list is given the first row, the remote
 * content and one built-in list per store. Within a card, a tap on the head calls ShowHide on the
 * card's DropDownBehaviour, which holds the answer column and the chevron.
 */
#include "engine/core/resources.h"
#include "engine/locale/catalogue.h"
#include "parents/for_parents_settings.h"
#include "parents/pages/faq_filler.h"
#include "parents/pages/page_behaviours.h"
#include "scenes/parents/page_frame.h"
#include "scenes/parents/pages.h"
#include "scenes/parents/parents_assets.h"

namespace parents_ui {

using namespace engine;

using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;
using namespace VantoroUtils::VTToolkitUtilities::ForParents;

namespace {

// As many questions as the service can show.
constexpr int kRows = 24;

Object& AddDropDown(Object& list, bool open) {
  Image& card = AddCard(list, "faq-row");
  Object& row = card.GetObject();
  MakeColumn(row);
  auto& dropDown = row.Add<DropDownBehaviour>();
  dropDown._isOpenOnAwake = open;

  // The whole head of the card answers a tap, and the whole card darkens.
  Image& head = AddBlock(row, "faq-head", kClear);
  Button& button = MakePressable(head);
  button.targetGraphic = card;
  button.pressedTint = kPaleAccent;
  button.onClick.Add(dropDown, &DropDownBehaviour::ShowHide);
  MakeColumn(head.GetObject(), 0, {.left = 32, .right = 28, .top = 26, .bottom = 26});
  Object& line = AddRow(head.GetObject(), "line", 20);
  AddText(ShareWidth(AddColumn(line, "question")), "text", "", kRowLabel);
  dropDown._button = AddIcon(line, "chevron", kAccent).GetObject().Add<FlipStateButton>();

  // The answer is the head's sibling and not its child, so a tap on a link in it does not land
  // inside the button that folds the card.
  dropDown._paragraph = AddColumn(row, "answer", 0, {.left = 32, .right = 32, .bottom = 30});
  OpenLinksOf(AddText(*dropDown._paragraph, "text", "", kBody));
  return row;
}

}  // namespace

Object& BuildFaqPage(Object& viewport) {
  Object& page = AddPage(viewport, "faq-page", "faq");
  page.Add<Pages::PageSetup>();
  Object& list = AddColumn(page, "questions", 16);
  auto& filler = list.Add<Pages::FaqFiller>();
  filler._remoteContent = Resources::Load<Pages::FaqContent>(kFaqContent);
  // All three lists are built whatever the current store is. They differ only in the answer to
  // "updates".
  filler._offlineAndroid = BuiltInFaq(Store::Google);
  filler._offlineAmazon = BuiltInFaq(Store::Amazon);
  filler._offlineIOS = BuiltInFaq(Store::Ios);
  // Made apart from the loop because the filler points at it and it alone starts open. The loop
  // begins at 1 and adds 23 more, which makes 24.
  filler._firstDropDown = AddDropDown(list, true);
  for (int row = 1; row < kRows; ++row) AddDropDown(list, false);
  AddCallout(AddColumn(list, "contact", 0, {.top = 16}),
             {locale::Translate("faq-more-heading"), locale::Translate("faq-more-text"),
              locale::Translate("contact-us"), "contact_us"});
  AddFooter(page);
  return page;
}

}  // namespace parents_ui

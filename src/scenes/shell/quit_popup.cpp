/*
 * Builds the popup that asks whether to quit, with a darkening layer on the root and the card on a
 * panel below it. The popup component sits on the panel and holds the layer by reference, so the
 * card can move while the layer stays in place. It is built out of sight: the layer is transparent
 * and its raycaster is off.
 */
#include "scenes/shell/quit_popup.h"

#include "engine/core/scenes.h"
#include "engine/input/raycasters.h"
#include "localization/localized_text.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "shell/audio/button_click_handler.h"
#include "shell/pop_closer.h"
#include "shell/quit_game_title.h"

using namespace engine;
using Vantoro::engine_utils::QuitGameScreen::QuitGamePopup;
using Vantoro::engine_utils::QuitGameTitle::QuitGameTitle;

namespace {

constexpr int kSortingOrder = 500;
constexpr Color kDusk = Color::Hex(0x1d1448, 0);
constexpr Color kCream = Color::Hex(0xfffaf0);
constexpr Color kRim = Color::Hex(0xffc94a);
constexpr Vec2 kCardSize{1000, 620};
// The card hangs low, so that card and mascot together are centred.
constexpr Vec2 kCardPosition{0, -130};
constexpr float kAnswerSpread = 170;
constexpr float kQuestionSize = 64;
// 36 / 64 = 0.5625, so the question may shrink from 64 to 36 and no further.
constexpr float kLeastQuestionShare = 36 / kQuestionSize;
// Card and mascot with a margin: the canvas shrinks to keep this whole on a narrow, upright window.
constexpr float kPopupWidth = 1200;
// Below the lowest screen edge of any window up to three times as high as wide.
constexpr float kHiddenPosition = -2000;

Object& AddCard(Object& panel) {
  Object& card = panel.AddChild("card");
  card.Rect().Place(kCenter, kCardPosition, kCardSize);
  AddBlock(card, "rim", kRim, 78).GetObject().Rect().Stretch(Edges::All(-14));
  AddBlock(card, "face", kCream, 64).raycastTarget = true;
  // The mascot's centre lies 100 above the card's top edge. Being 420 high, it rises 310 over the
  // edge and overlaps the card by 110.
  AddImage(card, "mascot", "mascot/portrait").GetObject().Rect().Place(kTop, {30, 100}, {420, 420});
  return card;
}

void AddQuestion(Object& card) {
  Text& question = ShrinkToFit(AddLabel(card, "quit-title", "", kQuestionSize, kPlainInk), kLeastQuestionShare);
  question.GetObject().Rect().Place(kTop, {0, -205}, {880, 170});
  auto& title = question.GetObject().Add<QuitGameTitle>();
  // The label's own font serves as the general one, so a change to the label's font carries over
  // to the title.
  title.fontGeneral = question.font;
  title.fontThai = {FontWeight::Bold, Typeface::LoopedThai};
}

Button& AddAnswer(Object& card, std::string name, std::string_view picture, std::string term, float x) {
  Button& button = AddButton(card, std::move(name), picture);
  Object& object = button.GetObject();
  object.Rect().Place(kBottom, {x, 210}, object.Rect().sizeDelta);

  Object& caption = AddLabel(object, "caption", "", 46, kPlainInk).GetObject();
  // As wide as the distance between the two buttons, 2 * 170 = 340: the captions meet at the
  // card's middle without overlapping, the left one running from -340 to 0.
  caption.Rect().Place(kBottom, {0, -36}, {2 * kAnswerSpread, 70});
  caption.Add<LocalizedText>(std::move(term));

  // Without a click handler at this moment the button stays silent, as the sound is connected only
  // here. It is connected ahead of the answer's own action, which BuildQuitPopup adds later.
  if (const auto click = ButtonClickHandler::Instance) {
    button.onClick.Add(*click, &ButtonClickHandler::PlayClickButtonSound);
  }
  return button;
}

Image& AddBlackout(Object& root) {
  MakeCanvas(root, kSortingOrder, RenderMode::ScreenSpaceOverlay);
  KeepWidth(root, kPopupWidth);
  // The canvas lies above the scene's, so while the popup is hidden an enabled raycaster could
  // take touches meant for the scene.
  root.Get<GraphicRaycaster>().enabled = false;
  root.Add<PopCloser>();
  return root.Add<Image>(kDusk);
}

Object& BuildQuitPopup(Object& parent) {
  Object& root = parent.AddChild("quit-blackout");
  Image& blackout = AddBlackout(root);
  Object& panel = root.AddChild("quit-popup");
  Object& card = AddCard(panel);
  AddQuestion(card);

  auto& popup = panel.Add<QuitGamePopup>();
  popup.blackout = blackout;
  popup._hidePosition = kHiddenPosition;
  popup.acceptButton = AddAnswer(card, "quit-accept", "ui/accept", "yes", -kAnswerSpread);
  popup.declineButton = AddAnswer(card, "quit-decline", "ui/decline", "no", kAnswerSpread);
  popup.acceptButton->onClick.Add(popup, &QuitGamePopup::OnAcceptClick);
  popup.declineButton->onClick.Add(popup, &QuitGamePopup::HidePopup);
  return root;
}

}  // namespace

// The search result is used unchecked, which holds as long as BuildQuitPopup puts a QuitGamePopup
// somewhere below its root.
QuitGamePopup& AddQuitPopup() { return *Instantiate(BuildQuitPopup).FindInChildren<QuitGamePopup>(); }

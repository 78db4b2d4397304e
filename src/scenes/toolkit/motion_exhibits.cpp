/*
 * Fills the toolkit cards that show motion: a pulsing star, a star that moves and comes back, a
 * popup and a colour fade. The action button on each card starts or toggles the effect, through
 * lambdas or methods bound to components on the same card. The fade alone reaches outside its
 * card, to the shared ScreenTransition.
 */
#include "scenes/toolkit/exhibits.h"
#include "toolkit/popup.h"
#include "toolkit/postponed_action.h"
#include "toolkit/pulse.h"
#include "toolkit/screen_transition.h"
#include "toolkit/tween_mover.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine;

void exhibits::AddPulse(Object& card) {
  auto& pulse = AddIcon(card, "pulsing star", "ui/star").GetObject().Add<Pulse>();
  pulse._pulseDelay = 1;
  pulse._pulseScale = 1.3f;
  AddAction(card, "On / off").onClick.Add(pulse, [&pulse] { pulse.enabled = !pulse.enabled; });
}

void exhibits::AddMover(Object& card) {
  constexpr float kReach = 80;
  auto& mover = AddIcon(card, "moving star", "ui/star", -kReach).GetObject().Add<TweenMover>();
  auto& comeBack = card.Add<PostponedAction>();
  // The delayed action is the way back: Show sends the star out, and Hide returns it once the
  // delay is over.
  comeBack._actionResponse.Add(mover, &TweenMover::Hide);
  AddAction(card, "Move").onClick.Add(card, [&card, &mover, &comeBack] {
    // The mover's places are in the world, and the card's is known only after layout.
    mover._hidePosition = card.LocalToWorld().Point({-kReach, 0});
    mover._appearPosition = card.LocalToWorld().Point({kReach, 0});
    mover.Show();
    comeBack.ResetActionDelay();
    comeBack.InvokeAction();
  });
}

void exhibits::AddPopup(Object& card) {
  // The close button is itself the popup, so pressing it hides the very object that was pressed.
  Button& close = AddButton(card, "popup", "ui/close");
  close.GetObject().Rect().Place(kCenter, {0, 14}, {84, 84});
  auto& popup = close.GetObject().Add<Popup>();
  close.onClick.Add(popup, &Popup::Hide);
  AddAction(card, "Show").onClick.Add(popup, &Popup::Show);
}

void exhibits::AddCurtain(Object& card) {
  AddAction(card, "Fade").onClick.Add(card, [] {
    // Looked up at the press, so the scene can be built without the curtain. The routine runs on
    // the curtain, not on the card.
    ScreenTransition& curtain = ScreenTransition::Instance();
    curtain.StartRoutine(curtain.ShowBlinds(1, kAccent));
  });
}

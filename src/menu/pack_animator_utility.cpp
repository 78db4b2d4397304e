/*
 * Fires an animator trigger on the centred card and its two neighbours at once, and lets their
 * animators run for `settings.Delay` milliseconds. The tasks run on the menu, so Init must come
 * before either animation. The entrance is started and left to run, while the exit is a task that
 * its caller awaits until all three cards are done.
 */
#include "menu/pack_animator_utility.h"

#include "engine/anim/animator.h"
#include "menu/main_menu.h"
#include "shell/audio/game_utility.h"

using namespace engine;

namespace {

Task PlayTrigger(Ref<Object> item, std::string trigger, int milliseconds) {
  const Ref<Animator> animator = item->Child(0).Get<Animator>();
  animator->SetTrigger(trigger);
  animator->enabled = true;
  // Divided as a float: a delay of 250 waits 0.25 seconds, where whole numbers would give 0.
  co_await Seconds(float(milliseconds) / 1000);
  // Tested again, since the card can go during the wait.
  if (animator) animator->enabled = false;
}

}  // namespace

void PackAnimatorUtility::Init(Ref<NewMenu::MainMenu> menu, PackAnimSettings animSettings) {
  scroll = std::move(menu);
  settings = std::move(animSettings);
}

void PackAnimatorUtility::StartAnimation(std::string center, std::string left, std::string right) {
  scroll->SilentScrollToItem(scroll->CurrentIndex());
  scroll->StartTask(AnimateCards(center, left, right));
}

Task PackAnimatorUtility::EndAnimation(std::string center, std::string left, std::string right) {
  GameUtility::PlayAudioClip2D(settings.AudioClip);
  co_await AnimateCards(center, left, right);
}

Task PackAnimatorUtility::AnimateCards(std::string center, std::string left, std::string right) {
  co_await WhenAll({
      scroll->StartTask(PlayTrigger(scroll->GetCurrentObjectInCenter(), center, settings.Delay)),
      scroll->StartTask(PlayTrigger(scroll->GetPreviousObjectToCenter(), right, settings.Delay)),
      scroll->StartTask(PlayTrigger(scroll->GetNextObjectToCenter(), left, settings.Delay)),
  });
}

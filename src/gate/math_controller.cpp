/*
 * Runs one sum at a time for its owner: a new task shows its digits and empties the answer, each
 * typed digit fills a place and is judged at once, and the owner hears the result through the
 * stored callback. ClearTask drops that callback, so a further round needs GenerateMathTask again
 * before ShowTaskAgain brings the pictures back. Scale tweens and blinks are owned by an image,
 * which is how RestoreTask and StopCleanCursor can end them.
 */
#include "gate/math_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "gate/parental_gate_math.h"

namespace ParentalGateMathUtils {

using namespace engine;

namespace {

constexpr std::array kAnswerPlaces = {MathController::kFirstAnswer, MathController::kSecondAnswer};
constexpr float kBlinkStepSeconds = 0.2f;
constexpr float kAppearSeconds = 0.2f;
constexpr float kPauseBeforeNewTask = 0.3f;
constexpr float kPauseBetweenImages = 0.1f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void MathController::GenerateMathTask(Callback<bool> onMathCompleted) {
  OnMathCompleted = std::move(onMathCompleted);
  // From 20 + 1 to 70 + 8: nothing to carry, and always two digits.
  _leftNumber = 10 * Random::Range(2, 8);
  _rightNumber = Random::Range(1, 9);
  log::Info("NO DIFFICULT PROBLEM");
  for (const int number : {_leftNumber, _rightNumber}) log::Info("nummmm: {}", number);

  ShowDigit(kLeftTens, _leftNumber / 10);
  ShowDigit(kLeftUnits, _leftNumber % 10);
  ShowDigit(kRightTens, _rightNumber / 10);
  ShowDigit(kRightUnits, _rightNumber % 10);
  numbersImage[kRightTens]->GetObject().SetActive(_rightNumber >= 10);
  EmptyAnswer();
}

void MathController::Input(int userInput) {
  // A leading zero gives way to the next digit.
  hasInput = input <= 0;
  // From kNoInput, typing 4 and then 7 gives 4 with hasInput set, then 47 with it cleared; typing
  // 0 and then 5 leaves just 5 in the first place.
  input = hasInput ? userInput : input * 10 + userInput;
  ShowDigit(hasInput ? kFirstAnswer : kSecondAnswer, userInput);
  StopCleanCursor();
  if (hasInput) {
    activeCursor = CursorOf(kSecondAnswer);
    AnimateCursor();
  }
  SetMathImagesSize();
  CheckAnswer(input);
}

// The sum lies between 21 and 78, so one digit cannot be right and stays unreported; a two-digit
// answer settles the task either way.
void MathController::CheckAnswer(int userAnswer) {
  const bool isRight = userAnswer == _answer();
  const bool hasTwoDigits = userAnswer >= 10 && userAnswer <= 99;
  if (isRight || hasTwoDigits) OnMathCompleted(isRight);
}

void MathController::ClearAnswer() {
  log::Info("clean answers");
  EmptyAnswer();
}

void MathController::ClearTask() {
  OnMathCompleted = nullptr;
  for (const Ref<Image>& image : mathProblemImage) {
    tween::Fade(*image, 0, kAppearSeconds);
    tween::Scale(image->GetObject(), 0.f, kAppearSeconds).Ease(InBack).Owner(*image);
  }
  StopCleanCursor();
}

void MathController::RestoreTask() {
  for (const Ref<Image>& image : mathProblemImage) {
    tween::Kill(*image);
    image->color.a = 1;
    image->GetObject().SetScale(1);
  }
}

Task MathController::ShowTaskAgain(Callback<> onFinishAnimation) {
  co_await Seconds(kPauseBeforeNewTask);
  for (size_t i = 0; i < mathProblemImage.size(); ++i) {
    Image& image = *mathProblemImage[i];
    tween::Fade(image, 1, kAppearSeconds);
    // The answer places are empty by now, so they get their full size at once and cost no pause.
    // With eight images these are indexes 6 and 7.
    if (i + kAnswerPlaces.size() >= mathProblemImage.size()) {
      image.GetObject().SetScale(1);
      continue;
    }
    tween::Scale(image.GetObject(), 1.f, kAppearSeconds).Owner(image);
    co_await Seconds(kPauseBetweenImages);
  }
  co_await Seconds(kPauseBetweenImages);
  ParentalGateMath::instance->PlayTask();
  onFinishAnimation();
}

Task MathController::CorrectAnswerAnimation(Callback<> OnAnimationEnded) {
  for (const Ref<Image>& image : mathProblemImage) {
    tween::NewSequence()
        .Append(tween::Scale(image->GetObject(), kPulseScale, kPulseSeconds / 2).Ease(InBack))
        .Append(tween::Scale(image->GetObject(), 1.f, kPulseSeconds / 2).Ease(OutBack))
        .Owner(*image);
  }
  // Both halves last 0.25 seconds and all images pulse together, so one wait of 0.5 covers them.
  co_await Seconds(kPulseSeconds);
  OnAnimationEnded();
}

void MathController::SetMathImagesSize() {
  for (const Ref<Image>& image : numbersImage) {
    if (image->sprite) image->SetNativeSize();
  }
}

void MathController::ShowDigit(Place place, int digit) {
  numbersImage[place]->sprite = numbersSprite.at(size_t(digit));
  numbersImage[place]->enabled = true;
}

// Only the image component is switched off: the object stays active, as the cursor is its child
// and must still blink.
void MathController::EmptyAnswer() {
  hasInput = false;
  input = kNoInput;
  StopCleanCursor();
  for (const Place place : kAnswerPlaces) {
    numbersImage[place]->sprite = {};
    // Without a picture it would draw a block.
    numbersImage[place]->enabled = false;
  }
  activeCursor = CursorOf(kFirstAnswer);
  SetMathImagesSize();
  AnimateCursor();
}

Image& MathController::CursorOf(Place place) const { return numbersImage[place]->GetObject().Child(0).Get<Image>(); }

void MathController::StopCleanCursor() {
  for (const Place place : kAnswerPlaces) {
    // The blink has to end first, or its next step would overwrite the cleared alpha.
    tween::Kill(CursorOf(place));
    CursorOf(place).color = kWhite.WithAlpha(0);
  }
}

void MathController::AnimateCursor() {
  const Sequence blink = tween::NewSequence();
  // Equal neighbours make the holds: fade in, stay, fade out, stay, 0.8 seconds a round.
  for (const float alpha : {1.f, 1.f, 0.f, 0.f}) {
    blink.Append(tween::Fade(*activeCursor, alpha, kBlinkStepSeconds).Ease(InOutSine));
  }
  blink.Loops(kEndless).Owner(*activeCursor);
}

}  // namespace ParentalGateMathUtils

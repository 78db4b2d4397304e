#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/image.h"

namespace ParentalGateMathUtils {

// The gate's sum: shows two numbers as digit pictures, takes the typed answer and judges it.
class MathController : public engine::Component {
 public:
  enum Place { kLeftTens, kLeftUnits, kRightTens, kRightUnits, kFirstAnswer, kSecondAnswer, kPlaceCount };

  // All images of the task in reading order, so the two answer places come last.
  std::vector<engine::Ref<engine::Image>> mathProblemImage;
  std::array<engine::Sprite, 10> numbersSprite;
  // The first child of each answer place is its cursor.
  std::array<engine::Ref<engine::Image>, kPlaceCount> numbersImage;
  // Exactly one digit stands in the answer.
  bool hasInput = false;

  // The callback hears whether the answer was right.
  void GenerateMathTask(engine::Callback<bool> onMathCompleted);
  void Input(int userInput);
  void CheckAnswer(int userAnswer);
  void ClearAnswer();
  // Shrinks the task away and forgets the callback.
  void ClearTask();
  // Ends whatever animation the task is in, and shows it whole.
  void RestoreTask();
  engine::Task ShowTaskAgain(engine::Callback<> onFinishAnimation);
  engine::Task CorrectAnswerAnimation(engine::Callback<> OnAnimationEnded);
  void SetMathImagesSize();

 private:
  static constexpr int kNoInput = -1;

  int _answer() const { return _leftNumber + _rightNumber; }
  void ShowDigit(Place place, int digit);
  void EmptyAnswer();
  engine::Image& CursorOf(Place place) const;
  void StopCleanCursor();
  void AnimateCursor();

  engine::Ref<engine::Image> activeCursor;
  int _leftNumber = 0;
  int _rightNumber = 0;
  engine::Callback<bool> OnMathCompleted;
  int input = kNoInput;
};

}  // namespace ParentalGateMathUtils

/*
 * Finds the gate's keys and digit pictures by object name, adds up the task they show and touches
 * the keys for the sum. Solve goes through ReadSum, which waits for the keys to take touches, then
 * Type, then a wait for the popup flag to fall. Time passes only in Type and Await, which step the
 * engine.
 */
#include "support/gate_solver.h"

#include <stdexcept>

#include "engine/input/input_queue.h"
#include "engine/input/raycasters.h"
#include "engine/render/camera.h"
#include "gate/parental_gate_math.h"

using namespace engine;
using ParentalGateMathUtils::ParentalGateMath;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kPatienceFrames = 600;

Vec2 ScreenPointOf(const Object& object) { return Camera::Main().WorldToScreen(object.Position()); }

int DigitAt(int place) {
  const Object& object = GateSolver::Part("place-" + std::to_string(place));
  // The digit is the last character of the picture's name; a place that is switched off counts as
  // 0.
  return object.IsActiveSelf() ? object.Get<Image>().sprite.name.back() - '0' : 0;
}

}  // namespace

Object& GateSolver::Part(std::string_view name) {
  Ref<Object> part;
  ParentalGateMath::instance->GetObject().Visit(true, [&](Object& object) {
    if (object.name == name) part = object;
  });
  return *part;
}

void GateSolver::Solve() {
  Type(std::to_string(ReadSum()));
  Await("close", [] { return !ParentalGateMath::instance->isPopupShown; });
}

bool GateSolver::TakesTouches() { return PressMap().At(ScreenPointOf(Part("0"))) == &Part("0"); }

void GateSolver::AwaitKeys() { Await("take touches", TakesTouches); }

int GateSolver::ReadSum() {
  AwaitKeys();
  // Places 0 and 2 are tens, 1 and 3 units: 1, 2, off, 7 reads as 10 * (1 + 0) + 2 + 7 = 19.
  return 10 * (DigitAt(0) + DigitAt(2)) + DigitAt(1) + DigitAt(3);
}

void GateSolver::Type(std::string_view digits) {
  for (const char digit : digits) {
    const Vec2 key = ScreenPointOf(Part(std::string(1, digit)));
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      InputQueue::Touch(0, phase, key);
      _app.Step(kFrameSeconds);
    }
  }
}

void GateSolver::Await(const std::string& what, const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kPatienceFrames) throw std::runtime_error("the gate did not " + what);
    _app.Step(kFrameSeconds);
  }
}

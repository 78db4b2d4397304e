/*
 * Plays at random, one call of Act for each frame. Fingers that are down move on first, then new
 * ones may land, the back key may be pressed, the sum typed and the device or the network
 * disturbed. _fingers holds the touches in progress by their id, from Began to Ended. The draws
 * share one generator, so adding, dropping or reordering a draw changes what a seed plays from
 * there on.
 */
#include "toddler.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/device/alerts.h"
#include "engine/device/scripted_device.h"
#include "engine/input/events.h"
#include "engine/physics/collider.h"
#include "gameplay/game_controller.h"
#include "gate/parental_gate_math.h"
#include "support/gestures.h"

using namespace engine;

namespace {

constexpr int kFingers = 5;
constexpr int kRoomyMB = 8192;
constexpr std::pair<int, int> kScreens[] = {{1024, 768}, {1920, 1080}, {2400, 1080}, {2520, 1080}, {720, 1280}};
// Below leaves out its end, so the one more lets Hold be drawn too.
constexpr int kFaultKinds = int(LoopbackServer::Fault::Hold) + 1;

}  // namespace

Toddler::Toddler(Engine& engine, LoopbackServer& server, unsigned seed)
    : _controls(engine), _sibling(engine), _server(server), _random(seed) {}

void Toddler::Act() {
  // Fingers move before new ones land, so a touch that begins in this frame is moved or lifted in
  // the next at the earliest.
  MoveFingers();
  // OnceIn reckons with 60 frames a second: 0.3 seconds are 18 frames, so a finger is tried in one
  // frame of 18.
  if (OnceIn(0.3f)) PutDown(Below(kFingers));
  if (OnceIn(20)) {
    for (int id = 0; id < kFingers; ++id) PutDown(id);
  }
  if (OnceIn(60)) _controls.Back();
  if (OnceIn(2)) HaveTheSumTyped();
  DisturbDevice();
}

void Toddler::PutDown(int id) {
  // A finger that is still down finishes its move; a second Began for its id would break the
  // touch.
  if (_fingers.contains(id)) return;
  const std::optional<Finger> move = Below(2) == 0 ? RightMove() : std::nullopt;
  _fingers[id] = move ? *move : AnyMove();
  _controls.Touch(id, TouchPhase::Began, _fingers[id].at);
}

Toddler::Finger Toddler::AnyMove() {
  const Vec2 at = Below(3) == 0 ? Anywhere() : SomethingShiny();
  const bool isTap = Below(2) == 0;
  // A tap heads for where it is and lifts after at most 5 frames of rest; a drag gets up to 24
  // frames to reach its goal.
  return {at, isTap ? at : Below(2) == 0 ? Anywhere() : SomethingShiny(), Below(isTap ? 6 : 25)};
}

std::optional<Toddler::Finger> Toddler::RightMove() {
  const auto* game = Scenes::Find<GameController>();
  if (!game) return std::nullopt;
  for (const auto& dot : game->tapDotController->dotControllers) {
    const Vec2 spot = ScreenPointOf(dot->GetObject());
    // The first dot whose own `dot` is not enabled yet is the next to tap. Outside the dots stage
    // the loop finds nothing and a piece is tried instead.
    if (game->CurrentStage() == GameController::kDots && !dot->dot->enabled) return Finger{spot, spot, Below(6)};
  }
  const std::string number = std::to_string(1 + Below(game->puzzlesCount));
  const Object* piece = Scenes::FindObject("piece-" + number);
  const Object* slot = Scenes::FindObject("slot-" + number);
  if (!piece || !slot) return std::nullopt;
  return Finger{ScreenPointOf(*piece), ScreenPointOf(*slot), 5 + Below(20)};
}

void Toddler::MoveFingers() {
  for (auto& [id, finger] : _fingers) {
    // With framesLeft 2 the finger goes half of the way, then the rest, and lifts in the third
    // frame, when framesLeft drops to -1 and marks it for removal.
    const bool lifts = finger.framesLeft-- <= 0;
    if (!lifts) finger.at += (finger.heading - finger.at) / float(finger.framesLeft + 1);
    _controls.Touch(id, lifts ? TouchPhase::Ended : TouchPhase::Moved, finger.at);
  }
  // Removed after the loop, as erasing an entry while the loop stands on it would break the
  // iteration.
  std::erase_if(_fingers, [](const auto& entry) { return entry.second.framesLeft < 0; });
}

Vec2 Toddler::Anywhere() { return Vec2(Below(int(Screen::Width())), Below(int(Screen::Height()))); }

Vec2 Toddler::SomethingShiny() {
  std::vector<Vec2> spots;
  for (Component* component : Scenes::FindAll<Component>()) {
    const Object& object = component->GetObject();
    // An object with several fitting components puts its spot in several times and is drawn the
    // more often.
    if (!component->enabled || (!component->As<Collider>() && !component->As<IPointerDownHandler>())) continue;
    // The way out is found often enough by chance.
    if (object.name == "back" && Below(40) > 0) continue;
    const Vec2 spot = ScreenPointOf(object);
    if (Rect{{}, Screen::Size()}.Contains(spot)) spots.push_back(spot);
  }
  return spots.empty() ? Anywhere() : spots[size_t(Below(int(spots.size())))];
}

void Toddler::HaveTheSumTyped() {
  const auto gate = ParentalGateMathUtils::ParentalGateMath::instance;
  if (gate && gate->isPopupShown && GateSolver::TakesTouches()) _sibling.Type(std::to_string(_sibling.ReadSum()));
}

void Toddler::DisturbDevice() {
  if (OnceIn(30)) std::apply(Screen::Resize, kScreens[Below(std::size(kScreens))]);
  if (OnceIn(40)) {
    _controls.SetBackground(true);
    _controls.SetBackground(false);
  }
  if (OnceIn(15)) ScriptedDevice::Current().online = Below(4) > 0;
  if (OnceIn(60)) ScriptedDevice::Current().freeMB = Below(6) == 0 ? 0 : kRoomyMB;
  if (OnceIn(20)) _server.Break(std::to_string(Below(10)), LoopbackServer::Fault(Below(kFaultKinds)));
  // Drawn four times as often as a fault, so held answers do not stay held for long.
  if (OnceIn(5)) _server.Release();
}

void Toddler::WalkAway() {
  // The exchange empties _fingers, so a later Act starts with no finger down.
  for (const auto& [id, finger] : std::exchange(_fingers, {})) _controls.Touch(id, TouchPhase::Ended, finger.at);
  _server.Release();
  ScriptedDevice::Current().online = true;
  ScriptedDevice::Current().freeMB = kRoomyMB;
  while (Alerts::Current()) _controls.Back();
}

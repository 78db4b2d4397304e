#pragma once

#include <map>
#include <optional>
#include <random>

#include "engine/app/controls.h"
#include "support/gate_solver.h"
#include "support/loopback_server.h"

// Five fingers that do anything at any time, on a device that is turned, put away and loses its network.
// The same seed gives the same actions.
class Toddler {
 public:
  Toddler(engine::Engine& engine, LoopbackServer& server, unsigned seed);

  // Call before every frame.
  void Act();
  // Lifts every finger, closes the alerts and leaves the device in working order.
  void WalkAway();

 private:
  struct Finger {
    engine::Vec2 at;
    engine::Vec2 heading;
    int framesLeft;
  };

  int Below(int end) { return std::uniform_int_distribution(0, end - 1)(_random); }
  bool OnceIn(float seconds) { return Below(int(seconds * 60)) == 0; }
  engine::Vec2 Anywhere();
  engine::Vec2 SomethingShiny();
  Finger AnyMove();
  // A tap on the next dot, or a piece taken to its slot; without these no level would ever be finished.
  std::optional<Finger> RightMove();
  void PutDown(int id);
  void MoveFingers();
  // By an older sibling, in the thick of the other fingers. Chance alone hardly ever opens the gate.
  void HaveTheSumTyped();
  void DisturbDevice();

  engine::Controls _controls;
  GateSolver _sibling;
  LoopbackServer& _server;
  std::mt19937 _random;
  std::map<int, Finger> _fingers;
};

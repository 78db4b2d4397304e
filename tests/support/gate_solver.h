#pragma once

#include "engine/core/engine.h"
#include "engine/core/object.h"

// Does what a parent does at the gate, by touches alone: `GateSolver(*app).Solve()`. A gate that never comes to take
// touches, or never closes, throws std::runtime_error.
class GateSolver {
 public:
  // Steps that engine at 60 frames a second.
  explicit GateSolver(engine::Engine& app) : _app(app) {}

  // Types the right sum, and returns when the gate has closed and its success callback has run.
  void Solve();

  static bool TakesTouches();
  void AwaitKeys();
  // Waits for the keys, and reads the task off its digit pictures.
  int ReadSum();
  void Type(std::string_view digits);
  // A part of the gate by its name, such as "7" or "gate-close".
  static engine::Object& Part(std::string_view name);

 private:
  void Await(const std::string& what, const std::function<bool()>& condition);

  engine::Engine& _app;
};

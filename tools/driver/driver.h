#pragma once

#include "engine/app/controls.h"
#include "engine/store/json.h"

// Steers a headless engine by JSON commands; docs/driving.md lists them.
class Driver {
 public:
  explicit Driver(engine::Engine& engine) : _engine(engine), _controls(engine) {}

  // A command that cannot be carried out answers {"error": "..."}.
  engine::Json Execute(const engine::Json& command);
  engine::Json Execute(std::string_view line);

 private:
  engine::Json Step(const engine::Json& command);
  engine::Json Touch(const engine::Json& command);
  engine::Json Back(const engine::Json& command);
  engine::Json Answer(const engine::Json& command);
  engine::Json SetDevice(const engine::Json& command);
  engine::Json Find(const engine::Json& command);
  engine::Json Prefs(const engine::Json& command);
  engine::Json Shot(const engine::Json& command);
  engine::Json State(const engine::Json& command);

  engine::Engine& _engine;
  engine::Controls _controls;
};

// One command per line in, one answer per line out, until the input ends or the answers can no longer be written.
void DriveFromStandardInput(engine::Engine& engine);

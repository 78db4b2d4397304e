/*
 * Carries out JSON commands on an engine and answers each with JSON. A line is parsed, its "do"
 * member picks a method from a table, and that method checks its arguments, acts and returns the
 * answer. A failed check throws, and Execute turns the exception into an error answer, so one bad
 * command does not end the drive. Points in commands count from the top, as in a screenshot, and
 * are flipped for the engine.
 */
#include "driver/driver.h"

#include <fstream>
#include <iostream>

#include "driver/object_report.h"
#include "driver/state_report.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/device/scripted_device.h"
#include "engine/render/display.h"

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kLargestSide = 8192;

void Require(bool holds, std::string_view complaint) {
  if (!holds) throw std::runtime_error(std::string(complaint));
}

Json Done() { return Json::Object{{"ok", true}}; }

bool IsSide(const Json& pixels) { return pixels.AsInt() >= 1 && pixels.AsInt() <= kLargestSide; }
bool IsSize(const Json& size) { return size.Items().size() == 2 && std::ranges::all_of(size.Items(), IsSide); }

// Wider than AsInt: a clock may be shifted by centuries.
int64_t WholeNumber(const Json& number) { return std::stoll(number.Dump()); }

}  // namespace

// A line that is not JSON becomes a null value, which the other overload refuses as not being an
// object.
Json Driver::Execute(std::string_view line) { return Execute(Json::Parse(line).value_or(Json())); }

Json Driver::Execute(const Json& command) {
  static const std::map<std::string, Json (Driver::*)(const Json&)> kCommands = {
      {"step", &Driver::Step},     {"touch", &Driver::Touch},      {"back", &Driver::Back},
      {"answer", &Driver::Answer}, {"device", &Driver::SetDevice}, {"find", &Driver::Find},
      {"prefs", &Driver::Prefs},   {"shot", &Driver::Shot},        {"state", &Driver::State},
  };
  try {
    Require(command.IsObject(), "a command is one JSON object");
    const auto found = kCommands.find(command["do"].AsString());
    Require(found != kCommands.end(), fmt::format("unknown command {}", command["do"].Dump()));
    return (this->*found->second)(command);
  } catch (const std::exception& error) {
    return Json::Object{{"error", error.what()}};
  }
}

Json Driver::Step(const Json& command) {
  // A missing count means one frame, while a value that is no number becomes -1 and is refused.
  // With 0 the state is reported without advancing; 120 frames advance the engine by two seconds.
  const int frames = command["frames"].IsNull() ? 1 : command["frames"].AsInt(-1);
  Require(frames >= 0, "frames must be a number, 0 or more");
  for (int i = 0; i < frames; ++i) _engine.Step(kFrameSeconds);
  return ReportState();
}

Json Driver::Touch(const Json& command) {
  static const std::map<std::string, TouchPhase> kPhases = {
      {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
  const auto phase = kPhases.find(command["phase"].AsString());
  const int finger = command["id"].IsNull() ? 0 : command["id"].AsInt(-1);
  // This must come before phase->second is read below, as an unknown phase leaves the iterator at
  // the end of the map.
  Require(phase != kPhases.end(), "phase must be down, move or up");
  Require(finger >= 0, "id must be a number, 0 or more");
  Require(command["x"].IsNumber() && command["y"].IsNumber(), "x and y must be numbers");
  // On a screen 600 high, y = 100 in the command reaches the controls as 500.
  _controls.Touch(finger, phase->second, FlipY({command["x"].AsFloat(), command["y"].AsFloat()}));
  return Done();
}

Json Driver::Back(const Json&) {
  _controls.Back();
  return Done();
}

Json Driver::Answer(const Json& command) {
  Require(Alerts::Current(), "no alert is showing");
  Require(Alerts::Answer(command["button"].AsInt(-1)), "the alert has no such button");
  return Done();
}

Json Driver::SetDevice(const Json& command) {
  using Check = std::function<bool(const Json&)>;
  // Lists every member a device command may have. "do" is among them because the loop below goes
  // over the whole command, its name included.
  static const std::map<std::string, Check> kChecks = {{"do", &Json::IsString},
                                                       {"online", &Json::IsBool},
                                                       {"freeMB", &Json::IsNumber},
                                                       {"installed", &Json::IsArray},
                                                       {"background", &Json::IsBool},
                                                       {"clockShift", &Json::IsNumber},
                                                       {"size", IsSize}};
  // All members are checked before the first is applied, so an unknown name or a value of the
  // wrong type leaves the device as it was.
  for (const auto& [name, value] : command.Members()) {
    Require(kChecks.contains(name) && kChecks.at(name)(value), fmt::format("bad device value \"{}\"", name));
  }

  ScriptedDevice& device = ScriptedDevice::Current();
  // A member left out keeps its present value, here and in the lines below.
  device.online = command["online"].AsBool(device.online);
  if (const Json& free = command["freeMB"]; !free.IsNull()) device.freeMB = WholeNumber(free);
  if (const Json& shift = command["clockShift"]; !shift.IsNull()) device.clockShift = WholeNumber(shift);
  // The test is on the array and not on ids: an empty list clears the installed set, while a
  // missing one leaves it alone.
  if (const auto ids = command["installed"].AsStrings(); command["installed"].IsArray()) {
    device.installed = {ids.begin(), ids.end()};
  }
  // IsSize has already made sure that a size has two sides, each from 1 to 8192.
  if (const auto& size = command["size"].Items(); !size.empty()) Screen::Resize(size[0].AsInt(), size[1].AsInt());
  if (command["background"].IsBool()) _controls.SetBackground(command["background"].AsBool());
  return Done();
}

// When nothing matches, the answer is an empty list and not an error.
Json Driver::Find(const Json& command) {
  return Json::Object{{"objects", ReportObjects(command["component"].AsString(), command["name"].AsText())}};
}

Json Driver::Prefs(const Json&) { return Json::Object{{"prefs", ReportPrefs()}}; }

Json Driver::Shot(const Json& command) {
  std::ofstream file(command["file"].AsString(), std::ios::binary);
  // No screenshot is taken if the file did not open. The flush brings out a write error before the
  // answer, and lets the reader open the complete file once told "ok".
  Require(file && file << Screenshot().EncodePng() << std::flush,
          fmt::format("cannot write {}", command["file"].Dump()));
  return Done();
}

Json Driver::State(const Json&) { return ReportState(); }

void DriveFromStandardInput(Engine& engine) {
  // One driver serves the whole input, so the down, move and up of a press go through the same
  // Controls. Each answer is flushed, since the sender may wait for it before writing its next
  // line.
  Driver driver(engine);
  // Once an answer cannot be written, nobody hears the rest: the drive ends as at the end of input.
  for (std::string line; std::cout && std::getline(std::cin, line);)
    std::cout << driver.Execute(std::string_view(line)).Dump() << std::endl;
}

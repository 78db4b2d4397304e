#pragma once

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

// The parents' area, with a content service that a test may switch on.
class ParentsTest : public GameTest {
 protected:
  static constexpr const char* kMetaPath = "/parents/android/meta.json";

  // Points the game at the service, which then offers Document() and its pictures.
  void UseService();
  void Publish(const std::string& hash, const std::string& document);
  // Two products. One picture is shared by both, and the name of "a.png" is part of "banana.png".
  static std::string Document(const std::string& aboutTitle = "Our studio");
  // Starts the app and waits until the preloader has gone.
  void Visit(const std::string& scene = "ForParents");
  void Resize(int width, int height);
  void Open(const std::string& menuItem);
  // Scrolls it into view first.
  void Press(const engine::Object& object);
  // Taps the link with that id in the object's text.
  void PressLink(engine::Object& text, const std::string& id);
  // Opens the answer of every question that the FAQ page shows.
  void UnfoldEveryQuestion();

  static bool Shows(std::string_view text);
  static bool IsShown(std::string_view name) { return engine::Scenes::FindObject(name) != nullptr; }
  static const std::vector<std::string>& Opened() { return engine::Device::Current().Opened(); }
  // The paths under "/parents" that were asked for since the last call.
  std::vector<std::string> NewRequests();

  LoopbackServer server;

 private:
  void ScrollTo(const engine::Object& object);

  size_t _seenRequests = 0;
};

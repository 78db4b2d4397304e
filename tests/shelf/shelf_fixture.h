#pragma once

#include "engine/store/json.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

// The game with a shelf service on loopback that lists invented apps. The app "a" has the id "com.example.a".
class ShelfTest : public GameTest {
 protected:
  static constexpr const char* kEnglishMeta = "/shelf/v3/android/metadata.en.json";
  static constexpr const char* kContent = "/files/content.json";

  ShelfTest();
  void Launch() override;

  static std::string Id(char app) { return std::string("com.example.") + app; }
  // Serves the app's pictures and gives its entry, in which `changes` replace members.
  engine::Json App(char app, engine::Json::Object changes = {});
  // The apps of these letters, with falling scores.
  void Publish(std::string_view apps);
  void Publish(engine::Json::Array entries);
  std::string Meta(const std::string& hash) const;
  void Install(std::string_view apps);

  // Only the shelf's data object, without the rest of the game.
  void StartFetch();
  [[nodiscard]] bool AwaitData();
  int Asked(const std::string& pathPart) const { return int(server.Requests("GET", pathPart).size()); }

  LoopbackServer server;

 private:
  std::string _installed;
};

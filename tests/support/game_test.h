#pragma once

#include "scenes/catalog.h"
#include "support/gestures.h"

// The whole game, started as a player starts it.
class GameTest : public GestureTest {
 protected:
  // Starts the app anew, on the same data, and plays the intro until `scene` has opened and the fade has cleared.
  // Without a name that is the main menu.
  void Start(const std::string& scene = {});
  // Steps until the scene is the active one and the fade into it has cleared.
  [[nodiscard]] bool Reach(std::string_view scene, float seconds = 30);

  // The first active object of that name; throws when there is none.
  static engine::Object& Named(std::string_view name);
  // Whether a clip of that name is playing at a volume above 0.
  static bool IsHeard(std::string_view clip);
};

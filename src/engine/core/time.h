#pragma once

#include <cstdint>

namespace engine {

// The engine's clock, in seconds since the start. It stands still within a frame.
class Time {
 public:
  // Game time follows the time scale, and a hitch advances it by no more than a third of a second.
  static double Now();
  static float Delta();
  static double RealNow();
  static float RealDelta();
  static int64_t Frame();

  static float Scale();
  static void SetScale(float scale);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

 private:
  friend class Engine;
  static void Advance(double realSeconds);
};

}  // namespace engine

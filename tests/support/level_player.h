#pragma once

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"

// Plays the open level by touches alone: `LevelPlayer(*app).PlayToPopup()`. Each stage waits for its turn, and returns
// when the next one takes touches. A level that stalls throws std::runtime_error.
class LevelPlayer {
 public:
  // Steps that engine at 60 frames a second.
  explicit LevelPlayer(engine::Engine& app);
  explicit LevelPlayer(std::function<void()> stepOneFrame) : _step(std::move(stepOneFrame)) {}

  // The finger it plays with.
  int finger = 0;

  // From wherever the level stands, until both popup buttons rest in their places.
  void PlayToPopup();

  void JoinDots();
  // Taps the next dot, and waits until it has been joined.
  void TapDot();
  void Scratch();
  // Scratches the top `share` of the card in one stroke, and lifts the finger.
  void ScratchTop(float share);
  void SolvePuzzle();
  // Drags "piece-`number`" into its slot.
  void PlacePiece(int number);
  void AwaitPopup();

  // The screen point at which a press picks up that piece.
  static engine::Vec2 GripOf(const engine::Object& piece);

 private:
  void Await(const std::string& what, const std::function<bool()>& condition);
  void Press(engine::Vec2 screenPoint);
  void MoveTo(engine::Vec2 screenPoint, int frames);
  void Lift();

  std::function<void()> _step;
  engine::Vec2 _point{};
};

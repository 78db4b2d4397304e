#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/painter.h"
#include "support/temp_dir.h"

// The whole game in this process, on a fixed clock, with every frame timed.
class TimedGame {
 public:
  enum class Output {
    // A frame ends with its list of triangles.
    DrawList,
    // Every frame is rasterised and shown, as fast as it will go.
    Window,
  };

  struct Frames {
    std::vector<double> milliseconds;
    size_t mostDrawCalls = 0;

    double PerSecond() const;
    // Reports the work at the 99th percentile, and the draw calls.
    void ReportWork(const std::string& what, int drawCallBudget) const;
  };

  // Plays the intro and the entrance of `scene`; throws when that does not open. Without `services` nothing is
  // contacted. Without `builtIn`, the build's packs are inside.
  explicit TimedGame(const std::string& scene, Output output = Output::DrawList, const std::string& services = {},
                     std::optional<std::vector<std::string>> builtIn = {});

  void Step(int frames = 1);
  // A finger goes to and fro across most of the screen, and lifts.
  void Sweep(int frames);
  // Steps until `scene` is the active one; throws when that takes too long.
  void Reach(std::string_view scene);
  // Those since the last call, or since the scene's entrance.
  Frames TakeFrames() { return std::exchange(_frames, {}); }

 private:
  double Milliseconds() const;
  void Draw();
  void DecodeDrawnPictures();

  TempDir _data;
  Output _output;
  engine::Engine _app;
  engine::DrawList _list;
  std::vector<std::shared_ptr<engine::Texture>> _drawnPictures;
  Frames _frames;
};

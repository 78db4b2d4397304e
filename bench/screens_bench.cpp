// Every screen in use: a frame's work short of rasterising, and the frame rate with it.
#include <benchmark/benchmark.h>

#include "engine/core/scenes.h"
#include "harness/figures.h"
#include "harness/timed_game.h"
#include "support/level_player.h"

using namespace engine;

namespace {

constexpr int kLevelDrawCalls = 25;
constexpr int kMenuDrawCalls = 40;
constexpr int kSweepFrames = 600;

// Hands over the frames of each screen, or stage of a level, with its name and its budget of draw calls.
using Visitor = std::function<void(const std::string&, const TimedGame::Frames&, int)>;

// Starts at the intro and steps until the main menu is reached, so the frames taken are those of
// the way there. They are held to the menus' budget, not the level's.
void VisitIntro(TimedGame::Output output, const Visitor& visit) {
  TimedGame game("Intro", output);
  game.Reach("MainMenu_Remaster");
  visit("intro", game.TakeFrames(), kMenuDrawCalls);
}

void VisitMenus(TimedGame::Output output, const Visitor& visit) {
  // A new game for each scene keeps the frames of one screen out of another's figures. The first
  // element alone spells out its type, and the braces after it are converted to that pair.
  for (const auto& [name, scene] :
       {std::pair{"menu", "MainMenu_Remaster"}, {"gallery", "Gallery"}, {"parents' area", "ForParents"}}) {
    TimedGame game(scene, output);
    game.Sweep(kSweepFrames);
    visit(name, game.TakeFrames(), kMenuDrawCalls);
  }
}

// One game runs through all four stages, so the list's order is the order of play. Taking the
// frames after each stage gives that stage a figure of its own.
void VisitLevel(TimedGame::Output output, const Visitor& visit) {
  TimedGame game("animals-level-1", output);
  LevelPlayer player([&] { game.Step(); });
  for (const auto& [name, play] : {std::pair{"level, dots", &LevelPlayer::JoinDots},
                                   {"level, scratching", &LevelPlayer::Scratch},
                                   {"level, dragging", &LevelPlayer::SolvePuzzle},
                                   {"level, popup", &LevelPlayer::AwaitPopup}}) {
    (player.*play)();
    visit(name, game.TakeFrames(), kLevelDrawCalls);
  }
}

void VisitScreens(benchmark::State& state, TimedGame::Output output, const Visitor& visit) {
  for (auto _ : state) {
    // The three visitors share one signature, which lets them stand in one list. Both benchmarks
    // ask for a single iteration, so this round runs once and no name is reported twice.
    for (const auto screens : {VisitIntro, VisitMenus, VisitLevel}) screens(output, visit);
  }
}

void FrameWork(benchmark::State& state) {
  VisitScreens(state, TimedGame::Output::DrawList,
               [](const auto& name, const auto& frames, int drawCalls) { frames.ReportWork(name, drawCalls); });
}
BENCHMARK(FrameWork)->Iterations(1);

void FrameRate(benchmark::State& state) {
  // The budget of draw calls is left unnamed because this pass judges speed alone, with 60 frames
  // a second as the floor.
  VisitScreens(state, TimedGame::Output::Window, [](const auto& name, const auto& frames, int) {
    ReportAtLeast(name + ": frames a second, unpaced", frames.PerSecond(), 60);
  });
}
BENCHMARK(FrameRate)->Iterations(1);

}  // namespace

/*
 * Runs the game in a window through the shared program entry.
 */
#include "engine/app/program.h"
#include "engine/app/window.h"
#include "scenes/catalog.h"

int main(int argc, char** argv) {
  return engine::RunProgram(argc, argv, /*headless=*/false, LaunchGame, engine::RunInWindow);
}

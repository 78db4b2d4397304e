/*
 * Runs the showcase in a real window instead of headless.
 */
#include "engine/app/program.h"
#include "engine/app/window.h"
#include "support/showcase.h"

int main(int argc, char** argv) {
  return engine::RunProgram(argc, argv, /*headless=*/false, LaunchShowcase, engine::RunInWindow);
}

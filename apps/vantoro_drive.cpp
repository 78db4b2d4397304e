/*
 * Runs the same game headless, with DriveFromStandardInput replacing the window loop.
 */
#include "driver/driver.h"
#include "engine/app/program.h"
#include "scenes/catalog.h"

int main(int argc, char** argv) {
  return engine::RunProgram(argc, argv, /*headless=*/true, LaunchGame, DriveFromStandardInput);
}

#include "support/shots.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/display.h"

void KeepShot(const std::string& name) {
  const char* folder = std::getenv("VANTORO_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << engine::Screenshot().EncodePng();
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Store { Google, Amazon, Ios };

// What the build and the device supply on a phone, and the command line on a desktop.
struct Settings {
  // Holds the preferences store and the app data folder, `files/`.
  std::filesystem::path dataDir;
  // The baked resources.
  std::filesystem::path resourceDir;

  // In pixels; 0 fits the display.
  int width = 0;
  int height = 0;
  float dpi = 0;
  bool fullscreen = false;
  // No window, no sound card, a scripted device and a fixed clock.
  bool headless = false;

  // The device language as a phone gives it, such as "zh-Hant-TW".
  std::string locale = "en-US";
  Store store = Store::Google;
  // The packs inside the app, by scene prefix.
  std::vector<std::string> builtIn;
  // The base address of every service, without a closing slash. When empty, nothing is contacted.
  std::string services;
  // The scene that start-up opens after the intro; empty means the main menu.
  std::string scene;
  std::optional<uint32_t> seed;
  bool verbose = false;

  std::string productName;
  std::string applicationId;
  std::string version;
  int buildNumber = 0;
  // The maker's site and mailbox, both without their top-level domain.
  std::string site;
  std::string mailbox;

  // The values the game was built with; `dataDir` is left empty.
  static Settings OfBuild();
  // The settings of the running engine.
  static const Settings& Current();
};

std::optional<Store> ParseStore(std::string_view name);

}  // namespace engine

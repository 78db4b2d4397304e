#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/bundles_names_holder.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

class GameButton;

// The game with only the animals inside, and the build's own site on a real server.
class DeliveryTest : public GameTest {
 protected:
  using Fault = LoopbackServer::Fault;

  DeliveryTest();

  // Starts the app and waits until the menu takes touches.
  void OpenMenu();
  void Centre(const std::string& pack);
  void TapCard(const std::string& pack);
  static BundlesNamesHolder& Item(const std::string& pack);
  // From the menu, with the gallery opening by itself.
  void DownloadToGallery(const std::string& pack);
  [[nodiscard]] bool AwaitScene(const std::string& scene);
  // Of the page on screen, once the gallery takes touches.
  void TapLevel(const std::string& pack, int level);
  // The level buttons that a tap would reach now.
  static std::vector<const GameButton*> TappableLevels();

  int Downloads(const std::string& pathPart) const { return int(server.Requests("GET", pathPart).size()); }
  [[nodiscard]] bool AwaitDownloadOf(const std::string& key);
  static int CachedLevels(Pack pack);
  int PartialFiles() const;
  // The title of the alert on screen, which is closed; empty when there is none.
  static std::string CloseAlert();
  // Waits for an alert and closes it; gives its title, or empty when none came.
  [[nodiscard]] std::string AwaitAlert();

  // Of this build's folder on the CDN.
  std::string CdnPath(const std::string& file) const;
  std::string SiteFile(const std::string& file) const;

  LoopbackServer server;

 private:
  std::filesystem::path SiteFolder() const;
};

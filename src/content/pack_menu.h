#pragma once

#include <string>
#include <vector>

#include "content/pack.h"

// What a pack item asks of the main menu. Components implement these, and are found in the scene by interface.

class PackMenu {
 public:
  virtual ~PackMenu() = default;

  // Resets every pack item that is neither built in nor downloaded.
  virtual void DisableDownloadingPacks() = 0;
  virtual void SetDownloadingPack(Pack pack) = 0;
  // The pack names of the cards that the scene lines up for download, in order.
  virtual std::vector<std::string> DownloadPackNames() const = 0;
};

class GalleryLauncher {
 public:
  virtual ~GalleryLauncher() = default;

  // Opens the gallery if the child is plainly waiting for this pack.
  virtual void RequestOpenGallery(const std::string& requestedPackName) = 0;
  virtual bool IsSceneChangeStarted() const = 0;
};

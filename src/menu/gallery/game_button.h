#pragma once

#include <string>

#include "engine/bundle/bundle.h"
#include "engine/render/image.h"

class GalleryView;

// One level on a gallery page. Its parent, the grid, is named "_" and the pack's scene prefix.
class GameButton : public engine::Component {
 public:
  // From 1.
  int levelIndex = 1;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> iconImage;
  // The icon that the button shows, by whether the level is finished. A scene whose pictures come and go, as the
  // gallery's do, leaves both empty.
  engine::Sprite levelIcon;
  engine::Sprite completedLevelIcon;
  engine::Ref<GalleryView> _galleryView;
  // The progress of a fetch, the mark of a level that needs one, and the backing of both.
  engine::Ref<engine::Image> _downloadingImg;
  engine::Ref<engine::Image> downloadImage;
  engine::Ref<engine::Image> backgroundImageForDownload;
  bool isDownloaded = false;

  static bool IsFinished(std::string_view sceneName);

  const std::string& SceneNameToLoad() const { return _sceneNameToLoad; }
  // Opens the level. The gallery has locked itself by then.
  void ButtonClickHandler() { StartRoutine(LoadOrDownloadGameScene()); }

 protected:
  void Created() override;
  void Enabled() override;
  void Start() override { IsBuiltInGame(); }

 private:
  void IsBuiltInGame();
  engine::Task LoadOrDownloadGameScene();
  engine::Task Fetch();
  void OnBundleLoaded(engine::Ref<engine::Bundle> bundle);
  void OnBundleFailed();
  void GiveUp();
  engine::Task OnCompleteDownload(engine::Ref<engine::Bundle> bundle, bool isCashed);
  engine::Task LeaveFor(std::string scene, float afterSeconds, engine::Color overlay);

  std::string _packName;
  std::string _sceneNameToLoad;
  bool _isbuiltInGames = false;
  bool _isFetching = false;
};

#pragma once

#include <string>

#include "engine/render/canvas.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "gameplay/level_packs.h"

namespace engine {
class Bundle;
}

// The replay and next buttons at the end of a level. The first popup serves the whole run; later ones destroy their
// objects.
class FinalPopupController : public engine::Component {
 public:
  static inline engine::Ref<FinalPopupController> Instance;

  int levelsCountInEachPack = kLevelsPerPack;
  // Built turned out of sight; showing turns them upright.
  engine::Ref<engine::Object> replayButtonPivot;
  engine::Ref<engine::Object> nextButtonPivot;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::Button> nextButton;

  engine::Task ShowFinalPopup();
  engine::Task HideFinalPopup();
  // Forgets a press on next whose level has not begun to open.
  void CancelNextLevel();

  // Ignores case.
  static bool IsBuiltInGame(std::string sceneName);
  static std::string GetSceneNameFromBuildIndex(int index);

 protected:
  void Created() override;

 private:
  void ReplayButtonClick();
  void NextButtonClick();
  engine::Task LoadOrDownloadGameScene(std::string sceneName);
  engine::Task LoadFromCache(std::string sceneName);
  engine::Task OnCompleteDownload(engine::Ref<engine::Bundle> bundle, bool isCashed);
  void OpenLevel(const std::string& sceneNameOrPath);

  engine::Ref<engine::Canvas> _canvas;
  engine::Sequence _showSequence;
  bool _rewind = false;
  std::string _sceneNameToLoad;
  bool _isFetching = false;
  engine::Routine _nextLevel;
};

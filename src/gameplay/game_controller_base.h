#pragma once

#include <memory>

#include "engine/core/object.h"
#include "gameplay/game_sounds.h"

// What every level has: its music, its ending and the way out. The parts of a level report to it.
class GameControllerBase : public engine::Component {
 public:
  static inline engine::Ref<GameControllerBase> Instance;

  // Without it the level has neither music nor an end sound.
  std::shared_ptr<GameSoundsScriptableObject> gameSounds;

  // Reports that one task of the level is done.
  virtual void RemoveCurrentObject(engine::Object& /*item*/) {}
  // Leads to the gallery, unless the level is already on its way to another scene.
  virtual void BackButtonClick(bool quitToCategoryMenu);
  void PlayEndGameSound();
  // Completes when the sound has ended.
  engine::Task PlayEndGameSoundAsync();

 protected:
  void Created() override;
  void Destroyed() override;
  virtual void EndGameHandler();
  virtual void OpenScene(const std::string& sceneName);

 private:
  bool IsEndGameSoundPlaying() const;

  bool _isDestroyed = false;
  bool _isLeaving = false;
};

#pragma once

#include "engine/core/component.h"

// Pauses and resumes the jukebox's music as the app-wide music switch changes.
class MuteBackgroundMusicListener : public engine::Component {
 protected:
  void Created() override;
  void Update() override;

 private:
  static void MusicMuteStatusChanged(bool muted);

  bool _muted = false;
};

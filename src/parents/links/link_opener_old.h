#pragma once

#include "engine/input/events.h"
#include "shell/audio/common_audio_clips.h"

// Opens the privacy, terms and contact links of the text beside it at once, with a click of its own.
class LinkOpenerOld : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::shared_ptr<EngineUtils::CommonAudioClips> _commonAudioClips;

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnLinkPressed(std::string urlID);

 private:
  engine::Task OpenUrl(std::string urlID);

  bool canOpenUrl = true;
};

/*
 * Registers the first handler and keeps its object across scenes; any later one destroys its own
 * object instead.
 */
#include "shell/audio/button_click_handler.h"

#include "engine/core/object.h"
#include "shell/audio/audio_clip_extensions.h"

void ButtonClickHandler::PlayClickButtonSound() { AudioClipExtensions::PlaySound(clickSound); }

void ButtonClickHandler::Created() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
  GetObject().KeepAcrossScenes();
}

/*
 * Plays the click sound and runs the held callback when a wait of 0.4 seconds ends. PlayClickSound
 * stores the callback and starts FinishClick as a task, and Disabled stops the tasks and clears
 * what they would have used.
 */
#include "toolkit/sound_player.h"

#include "engine/audio/jukebox.h"
#include "engine/ui/button.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUIElements::UIKit {

void SoundPlayer::PlayClickSound(Callback<> onFinishCallback) {
  if (_clickCallback) return;
  _clickCallback = std::move(onFinishCallback);
  // The exchange sets the flag and tells its old value, so a click during the wait does not start
  // the sound again.
  if (!std::exchange(_isPlaying, true)) Jukebox::Play(Jukebox::kUiSounds, _uiSounds->SoundClick);
  // Finished waits are dropped here, or the list would grow with each click.
  std::erase_if(_waits, [](const Routine& wait) { return !wait.IsRunning(); });
  // A task, because an earlier handler of the same click may have deactivated the button.
  _waits.push_back(StartTask(FinishClick()));
}

void SoundPlayer::Start() {
  if (auto* button = GetObject().Find<Button>()) button->onClick.Add(*this, [this] { PlayClickSound(); });
}

void SoundPlayer::Disabled() {
  for (const Routine& wait : std::exchange(_waits, {})) wait.Stop();
  _isPlaying = false;
  _clickCallback = nullptr;
}

Task SoundPlayer::FinishClick() {
  constexpr float kClickSeconds = 0.4f;
  co_await Seconds(kClickSeconds);
  _isPlaying = false;
  _clickCallback();
  _clickCallback = nullptr;
}

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit

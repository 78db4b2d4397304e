/*
 * Starts clips on the controller it is given and files their codes in three lists, for sounds,
 * voices and music. A single stop takes the code off its list, while stopping all of a kind walks
 * the list and leaves it filled. Voices and music also remember the code started last, so that the
 * next one can replace it.
 */
#include "shell/audio/sound_effect.h"

namespace EngineUtils::SoundManager::Audio {

using namespace engine;

int SoundEffect::PlaySound(Controller audioPlayer, Clip clip, float volume, bool loop) {
  return allPlayingSoundIds->emplace_back(audioPlayer->PlayAudioClip2D(clip, volume, loop));
}

void SoundEffect::StopSound(Controller audioPlayer, int id) {
  std::erase(*allPlayingSoundIds, id);
  audioPlayer->StopPlayingClip(id);
}

void SoundEffect::StopAllSounds(Controller audioPlayer) {
  // Sounds that ended by themselves are still listed, and the player ignores their codes.
  for (const int id : *allPlayingSoundIds) audioPlayer->StopPlayingClip(id);
}

int SoundEffect::PlayVoice(Controller audioPlayer, Clip clip, float volume, bool loop) {
  // Before the first voice this passes kNoCode, which no sound has, so nothing is stopped.
  StopVoice(audioPlayer, lastPlayingVoiceId);
  lastPlayingVoiceId = audioPlayer->PlayAudioClip2D(clip, volume, loop);
  return allPlayingVoiceIds->emplace_back(lastPlayingVoiceId);
}

void SoundEffect::StopVoice(Controller audioPlayer, int id) {
  std::erase(*allPlayingVoiceIds, id);
  audioPlayer->StopPlayingClip(id);
}

void SoundEffect::StopAllVoice(Controller audioPlayer) {
  for (const int id : *allPlayingVoiceIds) audioPlayer->StopPlayingClip(id);
}

int SoundEffect::PlayMusic(Controller musicPlayer, Clip clip, float volume) {
  // Names are compared, not clips: another clip with the same name counts as the same music.
  if (clip && clip->name == *lastPlayingMusicName) return kNoCode;
  StopMusic(musicPlayer, lastPlayingMusicId);
  lastPlayingMusicId = musicPlayer->PlayMusicClip(clip, volume);
  // Has to come after StopMusic, which clears the name.
  if (clip) lastPlayingMusicName = clip->name;
  return allPlayingMusicIds->emplace_back(lastPlayingMusicId);
}

void SoundEffect::StopMusic(Controller musicPlayer, int indexOfAudio) {
  lastPlayingMusicName->clear();
  std::erase(*allPlayingMusicIds, indexOfAudio);
  musicPlayer->StopPlayingMusicClip(indexOfAudio);
}

void SoundEffect::StopAllMusic(Controller musicPlayer) {
  lastPlayingMusicName->clear();  // Or the stopped music would count as playing, and could not be started again.
  for (const int id : *allPlayingMusicIds) musicPlayer->StopPlayingMusicClip(id);
}

}  // namespace EngineUtils::SoundManager::Audio

/*
 * Offers static shortcuts for playing clips on the shared player, and helpers that shuffle a
 * vector in place.
 */
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "shell/audio/audio_interfaces.h"

class GameUtility {
 public:
  using IAudioPlayer = EngineUtils::SoundManager::Audio::IAudioPlayer;

  // The audio controller, which is made if there is none yet.
  static engine::Ref<IAudioPlayer> GetAudioPlayer();
  // The result is the audio code that StopAudioClip2D takes.
  static int PlayAudioClip2D(engine::Ref<engine::AudioClip> audioClip, bool looped = false);
  static void StopAudioClip2D(int clipId);

  template <class T>
  static void Swap(T& a, T& b) {
    std::swap(a, b);
  }

  template <class T>
  static void ShuffleElementsInArray(std::vector<T>& arr) {
    // The drawn index may be the element's own, and the swap then changes nothing. An empty vector
    // draws no index.
    for (T& element : arr) Swap(element, arr[engine::Random::Range(0, int(arr.size()))]);
  }

  static std::vector<int> CreatingArrayWithShuffledIndices(int length);

 private:
  static inline engine::Ref<IAudioPlayer> audioPlayer;
};

#include <stdexcept>

#include "sound/instruments.h"

namespace baker {
namespace {

constexpr double kRingSeconds = 2.5;

// Each voice is played alone and measured, so the balance does not hang on how loud the font's samples happen to be.
Wave PlayAtItsLevel(const Voice& voice, double seconds) {
  Wave wave = StereoSilence(seconds);
  switch (voice.instrument.kind) {
    case Instrument::kWhistle: PlayWhistle(voice, wave); break;
    case Instrument::kAir: PlayAir(voice, wave); break;
    default: PlayOnSoundFont(voice, wave);
  }
  SetLoudness(wave, voice.level);
  return wave;
}

}  // namespace

Wave Perform(const Score& score) {
  if (score.seconds <= 0) throw std::runtime_error(score.paths.front() + " has no notes");
  const double seconds = score.seconds + kRingSeconds;
  Wave mix = StereoSilence(seconds);
  for (const Voice& voice : score.voices) Mix(mix, PlayAtItsLevel(voice, seconds));
  score.loop ? FoldTail(mix, mix.FramesIn(score.seconds)) : TrimAndSoften(mix);
  SetLoudness(mix, score.loudness);
  LeaveHeadroom(mix);
  return mix;
}

}  // namespace baker

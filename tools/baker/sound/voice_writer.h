#pragma once

#include <map>

#include "sound/harmony.h"
#include "sound/score.h"

namespace baker {

// What all the voices of a clip follow.
struct Arrangement {
  double tempo = 60;
  int beatsPerBar = 4;
  std::map<double, Chord> chords;  // By the beat on which each begins.
};

// Turns the words of a voice into timed notes, one step at a time.
class VoiceWriter {
 public:
  VoiceWriter(const Arrangement& arrangement, Voice& voice) : _arrangement(arrangement), _voice(voice) {}

  void SetOption(const std::string& name, const std::string& value);
  void Write(const std::string& word);
  double SecondsWritten() const { return SecondsAt(_step); }

 private:
  void Hold();
  void Strike(const std::string& tones);
  int PitchOf(const std::string& tone) const;
  int Velocity() const;
  bool OnBarLine() const;
  double SecondsAt(int step) const;
  double SoundingSecondsOfStep() const { return (SecondsAt(_step + 1) - SecondsAt(_step)) * _hold; }

  const Arrangement& _arrangement;
  Voice& _voice;
  double _stepsPerBeat = 1;
  double _hold = 0.95;
  double _swing = 0;
  double _strum = 0;
  double _transpose = 0;
  int _floor = ParsePitch("c3");
  int _step = 0;
  size_t _firstHeldNote = 0;
};

}  // namespace baker

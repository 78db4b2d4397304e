#pragma once

#include <string>
#include <vector>

#include "sound/wave.h"

namespace baker {

struct Instrument {
  enum Kind { kMelodic, kDrums, kWhistle, kAir };
  Kind kind;
  int program = 0;  // General MIDI, counted from 0.
};

struct Note {
  double start;   // Seconds.
  double length;  // Seconds.
  int pitch;      // MIDI key.
  int endPitch;   // Differs from `pitch` in a glide.
  int velocity;
};

struct Voice {
  Instrument instrument;
  double level = 0;  // Decibels.
  double pan = 0;
  double reverb = 0.4;
  std::vector<Note> notes;
};

struct Score {
  std::vector<std::string> paths;
  double seconds = 0;  // As written, without what rings on.
  double loudness = -19;
  bool loop = false;
  std::vector<Voice> voices;
};

// Reads the notation described in assets/sounds/README.md. Throws with the line number at a mistake.
std::vector<Score> ParseScores(const std::string& text);

Wave Perform(const Score& score);

}  // namespace baker

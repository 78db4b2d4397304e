#pragma once

#include <string>
#include <vector>

namespace baker {

// "c4" is middle C, MIDI key 60. Throws for anything that is not a pitch.
int ParsePitch(const std::string& name);

class Chord {
 public:
  // "C", "F#m", "Bb7"...
  explicit Chord(const std::string& name);

  // The pitch at or above `floor` that a symbol stands for: 'R' the root, 'F' the fifth, '1' to '9' the n-th tone.
  int Tone(char symbol, int floor) const;

 private:
  int _root;
  std::vector<int> _intervals;  // Semitones above the root.
};

}  // namespace baker

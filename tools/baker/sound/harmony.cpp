/*
 * Turns note and chord names into pitch numbers. SplitNoteName reads the letter and accidental for
 * both; what is left must be one octave digit for a pitch or a known quality for a chord. Tone
 * then searches upwards for a tone of the chord.
 */
#include "sound/harmony.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace baker {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr std::string_view kLettersBySemitone = "c_d_ef_g_a_b";

const std::map<std::string, std::vector<int>> kQualities = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}};

// Splits "f#5" into 6 semitones above C and "5".
std::pair<int, std::string> SplitNoteName(const std::string& name) {
  const size_t letter = std::isalpha(name[0]) ? kLettersBySemitone.find(std::tolower(name[0])) : name.npos;
  if (letter == name.npos) throw std::runtime_error("'" + name + "' names no note");
  // "Bb7" gives 11 - 1 = 10 and "7"; "cb" gives -1.
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  return {static_cast<int>(letter) + accidental, name.substr(accidental ? 2 : 1)};
}

}  // namespace

int ParsePitch(const std::string& name) {
  const auto [semitone, octave] = SplitNoteName(name);
  if (octave.size() != 1 || !std::isdigit(octave[0])) throw std::runtime_error("'" + name + "' is not a pitch");
  return semitone + (octave[0] - '0' + 1) * kOctave;
}

Chord::Chord(const std::string& name) {
  const auto [root, quality] = SplitNoteName(name);
  if (!kQualities.contains(quality)) throw std::runtime_error("'" + name + "' is not a chord");
  _root = root;
  _intervals = kQualities.at(quality);
}

int Chord::Tone(char symbol, int floor) const {
  const auto wanted = symbol == 'R' ? std::vector{0} : symbol == 'F' ? std::vector{kFifth} : _intervals;
  int toSkip = std::isdigit(symbol) ? symbol - '1' : 0;
  // For C major, symbol '4' and floor 60, this skips 60, 64 and 67 and returns 72.
  for (int pitch = floor;; ++pitch) {
    // The added octave keeps the remainder positive for a low pitch under the root: 0 - 11 + 12 =
    // 1.
    if (std::ranges::count(wanted, (pitch - _root + kOctave) % kOctave) && toSkip-- == 0) return pitch;
  }
}

}  // namespace baker

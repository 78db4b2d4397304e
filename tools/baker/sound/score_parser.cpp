/*
 * Reads score text line by line into a list of scores. ParseScores hands each line to ReadLine,
 * which takes the first word as a keyword, expands phrases and repeats in the rest and calls the
 * reader for that keyword. The readers depend on the lines before: a clip opens a score, a voice
 * opens a VoiceWriter for that score, and notes go to that writer. Errors are thrown without a
 * place, and ParseScores adds the line number.
 */
#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>

#include "core/files.h"
#include "sound/score.h"
#include "sound/voice_writer.h"

namespace baker {
namespace {

using Words = std::vector<std::string>;

const std::map<std::string, Instrument> kInstruments = {{"celesta", {Instrument::kMelodic, 8}},
                                                        {"glockenspiel", {Instrument::kMelodic, 9}},
                                                        {"vibraphone", {Instrument::kMelodic, 11}},
                                                        {"marimba", {Instrument::kMelodic, 12}},
                                                        {"guitar", {Instrument::kMelodic, 24}},
                                                        {"bass", {Instrument::kMelodic, 32}},
                                                        {"pizzicato", {Instrument::kMelodic, 45}},
                                                        {"harp", {Instrument::kMelodic, 46}},
                                                        {"strings", {Instrument::kMelodic, 49}},
                                                        {"horn", {Instrument::kMelodic, 60}},
                                                        {"clarinet", {Instrument::kMelodic, 71}},
                                                        {"flute", {Instrument::kMelodic, 73}},
                                                        {"drums", {Instrument::kDrums}},
                                                        {"whistle", {Instrument::kWhistle}},
                                                        {"air", {Instrument::kAir}}};

const auto& Find(const auto& table, const std::string& name, const std::string& kind) {
  if (!table.contains(name)) throw std::runtime_error("unknown " + kind + " '" + name + "'");
  return table.at(name);
}

class ScoreParser {
 public:
  std::vector<Score> scores;

  void ReadLine(const std::string& line) {
    std::istringstream stream(line);
    std::string keyword;
    // A '#' opens a comment just at the start of a line's first word, so "f#5" further on stays a
    // note.
    if (!(stream >> keyword) || keyword.starts_with('#')) return;
    if (scores.empty() && keyword != "clip") throw std::runtime_error("a score starts with 'clip'");
    // Expansion comes before the check for a value, so a line whose one word is repeated 0 times
    // counts as empty.
    const Words words = Expand({std::istream_iterator<std::string>(stream), {}});
    if (words.empty() && keyword != "loop") throw std::runtime_error("'" + keyword + "' needs a value");
    (this->*ReaderOf(keyword))(words);
  }

 private:
  using Reader = void (ScoreParser::*)(const Words&);

  static Reader ReaderOf(const std::string& keyword) {
    static const std::map<std::string, Reader> readers = {
        {"clip", &ScoreParser::ReadClip},     {"tempo", &ScoreParser::ReadTempo},
        {"bar", &ScoreParser::ReadBar},       {"loudness", &ScoreParser::ReadLoudness},
        {"loop", &ScoreParser::ReadLoop},     {"phrase", &ScoreParser::ReadPhrase},
        {"chords", &ScoreParser::ReadChords}, {"voice", &ScoreParser::ReadVoice},
        {"notes", &ScoreParser::ReadNotes}};
    return Find(readers, keyword, "keyword");
  }

  // Writes out phrases and repeats.
  Words Expand(const Words& words) const {
    Words expanded;
    for (const std::string& word : words) {
      const size_t star = word.find('*');
      const std::string name = word.substr(0, star);
      const Words once = name.starts_with('$') ? Find(_phrases, name.substr(1), "phrase") : Words{name};
      // With a phrase "riff" of c4 e4, "$riff*2" gives c4 e4 c4 e4, and "g4*3" gives g4 g4 g4.
      const int times = star == word.npos ? 1 : std::stoi(word.substr(star + 1));
      for (int i = 0; i < times; ++i) expanded.insert(expanded.end(), once.begin(), once.end());
    }
    return expanded;
  }

  void ReadClip(const Words& paths) {
    // A new clip takes over no voice, tempo, bar or chords from the last one, while phrases stay
    // for the whole text.
    _writer.reset();
    _arrangement = {};
    _barsOfChords = 0;
    scores.push_back({.paths = paths});
  }

  void ReadTempo(const Words& words) { _arrangement.tempo = std::stod(words[0]); }
  void ReadBar(const Words& words) { _arrangement.beatsPerBar = std::stoi(words[0]); }
  void ReadLoudness(const Words& words) { scores.back().loudness = std::stod(words[0]); }
  void ReadLoop(const Words&) { scores.back().loop = true; }

  void ReadPhrase(const Words& words) {
    // A second line with the same name adds to the phrase. The words were expanded on reading, so
    // a phrase can use earlier ones but does not follow their later growth.
    Words& phrase = _phrases[words[0]];
    phrase.insert(phrase.end(), words.begin() + 1, words.end());
  }

  void ReadChords(const Words& words) {
    // The closing bar line also means that std::find below meets one each time, so barLine + 1
    // stays in range.
    if (words.back() != "|") throw std::runtime_error("chords end with a bar line");
    for (auto first = words.begin(); first != words.end(); ++_barsOfChords) {
      const auto barLine = std::find(first, words.end(), "|");
      for (auto chord = first; chord != barLine; ++chord) {
        // Chords share their bar evenly. With 4 beats to the bar, "C F | G |" puts C at beat 0, F
        // at 2 and G at 4. An empty bar adds no chord but is still counted.
        const double bar = _barsOfChords + static_cast<double>(chord - first) / (barLine - first);
        _arrangement.chords.emplace(bar * _arrangement.beatsPerBar, *chord);
      }
      first = barLine + 1;
    }
  }

  void ReadVoice(const Words& words) {
    scores.back().voices.push_back({Find(kInstruments, words[0], "instrument")});
    _writer.emplace(_arrangement, scores.back().voices.back());
    for (auto option = words.begin() + 1; option != words.end(); ++option) {
      const Words nameAndValue = Split(*option, '=');
      _writer->SetOption(nameAndValue.front(), nameAndValue.back());
    }
  }

  void ReadNotes(const Words& words) {
    if (!_writer) throw std::runtime_error("notes need a voice");
    for (const std::string& word : words) _writer->Write(word);
    // The score is as long as its longest voice, in whatever order they come.
    scores.back().seconds = std::max(scores.back().seconds, _writer->SecondsWritten());
  }

  std::map<std::string, Words> _phrases;
  Arrangement _arrangement;
  // Carries on over several lines of chords: after a line of 4 bars, the next starts at bar 4,
  // counted from 0.
  int _barsOfChords = 0;
  std::optional<VoiceWriter> _writer;
};

}  // namespace

std::vector<Score> ParseScores(const std::string& text) {
  ScoreParser parser;
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    try {
      // Counted before reading, and for blank lines and comments too, so that it matches the text,
      // counted from 1.
      ++number;
      parser.ReadLine(line);
    } catch (const std::exception& error) {
      // Errors that std::stod and std::stoi throw for a bad number get their line here as well.
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  return parser.scores;
}

}  // namespace baker

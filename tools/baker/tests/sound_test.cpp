/*
 * Parses short scores and checks the notes' times and pitches, the messages for mistakes, the seam
 * of a loop, and that baking twice gives equal results.
 */
#include <gmock/gmock.h>

#include "sound/score.h"
#include "sound/speech.h"

namespace baker {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Start and end pitch are equal, so a glide would not match; the velocity is ignored.
auto NoteOf(int pitch, double start, double length) { return FieldsAre(start, length, pitch, pitch, testing::_); }

TEST(Score, TimesPitchesHoldsAndChordTones) {
  const Score score = ParseScores(R"(clip tune
    tempo 120
    bar 2
    chords C | Bb F#m |
    phrase roots R R |
    voice flute hold=1
    notes c4 - | . 1+3 |
    voice bass hold=1 floor=a1
    notes $roots*2)")
                          .front();

  EXPECT_EQ(score.seconds, 2);
  // At tempo 120 a step lasts 0.5 s, so "c4 -" sounds for 1 s. The chord tones are struck on step
  // 3, over F#m, and count upwards from the floor c3 = 48: 49, 54, 57.
  EXPECT_THAT(score.voices[0].notes, ElementsAre(NoteOf(60, 0, 1), NoteOf(49, 1.5, .5), NoteOf(57, 1.5, .5)));
  // Each root is the lowest one from a1 = 33 upwards: 36 for C, 34 for Bb and 42 for F#.
  EXPECT_THAT(score.voices[1].notes,
              ElementsAre(NoteOf(36, 0, .5), NoteOf(36, .5, .5), NoteOf(34, 1, .5), NoteOf(42, 1.5, .5)));
}

TEST(Score, AMistakeNamesItsLine) {
  for (const std::string mistake : {"notes c4 d4 |", "notes h4", "notes c", "notes +c4", "notes R", "notes $none",
                                    "voice kazoo", "voice harp loud=1", "chords Cx |", "chords C", "tempo", "play"}) {
    EXPECT_THAT([&] { ParseScores("clip a\nvoice harp\n" + mistake); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 3")))
        << mistake;
  }
}

TEST(Score, ALoopHasItsWrittenLengthAndRingsOnIntoItsStart) {
  const Wave wave = Perform(ParseScores("clip a\nloop\nvoice flute hold=2\nnotes . c4").front());
  const auto& left = wave.channels[0];

  ASSERT_EQ(wave.Frames(), 2 * kSampleRate);
  // The first second is a rest. The note starts at 1 s and is held for 2 s, so what sounds here is
  // its end folded over from behind the loop.
  EXPECT_GT(*std::max_element(left.begin(), left.begin() + 500), 0.03);
  EXPECT_NEAR(left.front(), left.back(), 0.03);
}

TEST(Sound, TwoBakesGiveTheSameBytes) {
  const Score score = ParseScores("clip a\nvoice harp steps=8\nnotes c4 e4\nvoice air steps=4\nnotes c4>c6").front();
  // Performs the score anew on each side, so the synthesizer is tested along with the encoder.
  EXPECT_EQ(EncodeOgg(Perform(score), 0.4f), EncodeOgg(Perform(score), 0.4f));
  EXPECT_EQ(Speak("en-us", "Ask a grown-up.").channels, Speak("en-us", "Ask a grown-up.").channels);
}

}  // namespace
}  // namespace baker

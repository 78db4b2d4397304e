/*
 * Feeds every reader its sound seeds, which it must accept, and then shortened and altered copies,
 * whose answer is ignored because only surviving them counts.
 */
#include "readers.h"

#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace {

struct OutsideBytes : EngineTest, testing::WithParamInterface<Reader> {};

// The short form of scripts/fuzz; the sanitizers are the judge.
TEST_P(OutsideBytes, ASoundInputIsAcceptedAndNoDamageToItCrashes) {
  constexpr size_t kPlaces = 200;
  const Reader& reader = GetParam();
  for (const std::string& seed : reader.seeds()) {
    EXPECT_TRUE(reader.read(seed)) << seed;
    // Tries at most kPlaces positions: a seed below 200 bytes is damaged at each byte, one of 3000
    // at every 16th, which makes 188.
    for (size_t at = 0; at < seed.size(); at += 1 + seed.size() / kPlaces) {
      reader.read(seed.substr(0, at));
      for (const char byte : {'\0', '\xff', '9', '[', '"'}) reader.read(std::string(seed).replace(at, 1, 1, byte));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, OutsideBytes, testing::ValuesIn(AllReaders().begin(), AllReaders().end()),
                         [](const auto& reader) { return std::string(reader.param.name); });

// Found by fuzzing.
TEST(OutsidePictures, AnotherFormatBehindAJpegHeadReachesNoOtherDecoder) {
  const std::string headOf257Square = "\xff\xd8\xff\xc2\x0c\x0c\x0c\x01\x01\x01\x01";
  EXPECT_FALSE(engine::Bitmap::Decode(headOf257Square + R"(<svg width="257" height="257"></svg>)"));
}

}  // namespace

// GoogleTest finds this through the type of its argument, so it has to stay in the global
// namespace beside Reader. It makes failures show the name.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

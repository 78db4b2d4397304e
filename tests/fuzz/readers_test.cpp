#include "readers.h"

#include "support/engine_test.h"

namespace {

struct OutsideBytes : EngineTest, testing::WithParamInterface<Reader> {};

// The short form of scripts/fuzz; the sanitizers are the judge.
TEST_P(OutsideBytes, ASoundInputIsAcceptedAndNoDamageToItCrashes) {
  constexpr size_t kPlaces = 200;
  const Reader& reader = GetParam();
  for (const std::string& seed : reader.seeds()) {
    EXPECT_TRUE(reader.read(seed)) << seed;
    for (size_t at = 0; at < seed.size(); at += 1 + seed.size() / kPlaces) {
      reader.read(seed.substr(0, at));
      for (const char byte : {'\0', '\xff', '9', '[', '"'}) reader.read(std::string(seed).replace(at, 1, 1, byte));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, OutsideBytes, testing::ValuesIn(AllReaders().begin(), AllReaders().end()),
                         [](const auto& reader) { return std::string(reader.param.name); });

}  // namespace

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

/*
 * Builds bundles in memory, writes them to disk and opens them, to check that bad ones are refused
 * with a BundleError. One test goes through a table of malformed bundles, the other damages every
 * byte of a good bundle in turn. An archive may throw either when it is opened or when it is read,
 * and the second test allows both.
 */
#include "engine/bundle/bundle_archive.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/store/files.h"
#include "support/bundle_maker.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

const std::string kPicture(1000, 'p');

// The folder object lives only until this returns, while the archive is still read afterwards.
BundleArchive Open(const std::string& bytes) {
  const TempDir folder;
  files::Write(folder.Path() / "bundle", bytes);
  return BundleArchive(folder.Path() / "bundle");
}

std::string BundleWith(ZipEntries resources) { return MakeBundle("a.bundle", "levels/a", std::move(resources)); }

// Makes both headers of the first entry lie about its unpacked size.
std::string DeclaringSize(std::string zip, std::uint32_t size) {
  // In the ZIP format the unpacked size is a 32-bit little-endian number, 22 bytes into the local
  // header and 24 into the central one. The bytes are copied as they lie in memory, which fits a
  // little-endian machine.
  std::memcpy(&zip[zip.find("PK\3\4") + 22], &size, sizeof size);
  std::memcpy(&zip[zip.find("PK\1\2") + 24], &size, sizeof size);
  return zip;
}

TEST(BundleArchive, RefusesWhatCouldReachAnotherFileOrExhaustMemory) {
  const std::string sound = BundleWith({{"a.png", kPicture}});
  ZipEntries swarm;
  // These alone reach the limit, so whatever else the bundle holds goes beyond it.
  for (int i = 0; i < BundleArchive::kMaxEntries; ++i) swarm.emplace_back(std::to_string(i), "");
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut short", sound.substr(0, sound.size() - 1)},
      {"no manifest", MakeZip({{"a.png", kPicture}})},
      {"no scene", MakeZip({{"bundle.json", R"({"name": "a.bundle", "scenes": []})"}})},
      {"entry going up", BundleWith({{"levels/../../a.png", ""}})},
      {"absolute entry", BundleWith({{"/etc/passwd", ""}})},
      {"name going up", MakeBundle("../a.bundle", "levels/a")},
      {"scene going up", MakeBundle("a.bundle", "../levels/a")},
      {"huge entry", BundleWith({{"a.png", std::string(BundleArchive::kMaxEntryBytes + 1, 0)}})},
      {"larger than declared", DeclaringSize(sound, 10)},
      {"smaller than declared", DeclaringSize(sound, 2000)},
      {"too many entries", BundleWith(swarm)},
  };
  // The true size, 1000, written by the same helper must still open. This shows that the two lying
  // sizes are refused for their values and not for the patching.
  EXPECT_EQ(Open(DeclaringSize(sound, kPicture.size())).Read("a.png"), kPicture);
  for (const auto& [name, bytes] : cases) EXPECT_THROW(Open(bytes), BundleError) << name;
}

TEST(BundleArchive, NoFlippedByteChangesWhatIsRead) {
  const std::string sound = BundleWith({{"levels/a/picture.png", kPicture}, {"short.txt", "abc"}});
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::string damaged = sound;
    // Flips the lowest bit of one byte, with a fresh copy for each position.
    damaged[i] ^= 1;
    try {
      const BundleArchive archive = Open(damaged);
      EXPECT_EQ(archive.Read("levels/a/picture.png"), kPicture) << i;
      EXPECT_EQ(archive.ReadStart("levels/a/picture.png", 24), kPicture.substr(0, 24)) << i;
      EXPECT_EQ(archive.Read("short.txt"), "abc") << i;
      // The entry is shorter than the 24 bytes asked for, and comes back whole.
      EXPECT_EQ(archive.ReadStart("short.txt", 24), "abc") << i;
      EXPECT_EQ(archive.Name(), "a.bundle") << i;
    } catch (const BundleError&) {
      // Refusing it is as good; only a flip in a date or the like gets through.
    }
  }
}

}  // namespace
}  // namespace engine

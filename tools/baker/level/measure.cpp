/*
 * Measures the levels on a few threads, then writes the report from the results on the calling
 * thread. All measuring has to end before the first line is written, because a level is compared
 * with the others of its pack. A level that fails keeps its error text, which takes the place of
 * its numbers and leaves it out of the comparisons.
 */
#include "level/measure.h"

#include <atomic>
#include <thread>

#include "level/figures.h"

namespace baker {
namespace {

constexpr int kThreads = 3;

struct Measured {
  double outlineSolidity = 0;
  double figureSolidity = 0;
  Field boxed;
  // Empty for a level that was measured; the report tests this before it uses the other fields.
  std::string error;
};

// Exceptions are caught here because one that left a thread's function would end the whole
// program.
Measured Measure(const LevelEntry& entry, const Library& library) {
  try {
    const Outlined outlined = OutlineOf(entry, library);
    return {Solidity(outlined.outline), Solidity(outlined.figure), BoxedShape(outlined.outline)};
  } catch (const std::exception& error) {
    return {.error = error.what()};
  }
}

std::vector<Measured> MeasureAll(const std::vector<LevelEntry>& entries, const Library& library) {
  std::vector<Measured> measured(entries.size());
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      // The atomic counter gives each index to one thread. The threads write to different elements
      // of a vector that already has its full size, so they need no lock.
      for (size_t level; (level = next++) < entries.size();) measured[level] = Measure(entries[level], library);
    });
  }
  // Destroying a jthread waits for it to finish, so no thread still writes when the results are
  // returned.
  threads.clear();
  return measured;
}

std::string Verdict(bool fails) { return fails ? "  fails\n" : "\n"; }

// The same pack's level whose outline overlaps this one's most, with the overlap.
std::pair<size_t, double> Nearest(const std::vector<LevelEntry>& entries, const std::vector<Measured>& measured,
                                  size_t level) {
  // A level with no overlapping neighbour in its pack is reported as nearest to itself, with 0. On
  // a tie the earlier level stays.
  std::pair<size_t, double> nearest{level, 0};
  for (size_t other = 0; other < entries.size(); ++other) {
    if (other == level || entries[other].pack != entries[level].pack || !measured[other].error.empty()) continue;
    const double overlap = Overlap(measured[level].boxed, measured[other].boxed);
    if (overlap > nearest.second) nearest = {other, overlap};
  }
  return nearest;
}

std::string LevelLine(const std::vector<LevelEntry>& entries, const std::vector<Measured>& measured, size_t level) {
  const Measured& it = measured[level];
  if (!it.error.empty()) return Formatted("%-22s %s", entries[level].scene.c_str(), it.error.c_str()) + Verdict(true);
  const auto [nearest, overlap] = Nearest(entries, measured, level);
  // How much more solid the outline is than the figure within: 0.930 against 0.880 gives +0.050.
  // Only a value above the limit fails, so a negative one passes.
  const double extra = it.outlineSolidity - it.figureSolidity;
  return Formatted("%-22s outline %.3f  figure %.3f  extra %+.3f  nearest %-22s %.3f", entries[level].scene.c_str(),
                   it.outlineSolidity, it.figureSolidity, extra, entries[nearest].scene.c_str(), overlap) +
         Verdict(extra > kMostExtraSolidity);
}

std::string PairLines(const std::vector<LevelEntry>& entries, const std::vector<Measured>& measured) {
  std::string lines;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Stopping before i visits a pair once and never compares a level with itself.
    for (size_t j = 0; j < i; ++j) {
      if (entries[i].pack != entries[j].pack || !measured[i].error.empty() || !measured[j].error.empty()) continue;
      const double overlap = Overlap(measured[i].boxed, measured[j].boxed);
      if (overlap <= kMostOverlap) continue;
      lines += Formatted("%s and %s overlap %.3f", entries[j].scene.c_str(), entries[i].scene.c_str(), overlap) +
               Verdict(true);
    }
  }
  return lines;
}

}  // namespace

std::string MeasureLevels(const std::vector<LevelEntry>& entries, const Library& library) {
  const std::vector<Measured> measured = MeasureAll(entries, library);
  std::string report;
  for (size_t level = 0; level < entries.size(); ++level) report += LevelLine(entries, measured, level);
  return report + PairLines(entries, measured);
}

}  // namespace baker

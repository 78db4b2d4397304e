// Laying out a text that a service sent as one endless word, as long as a parents' document may make it.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/text/text_layout.h"
#include "harness/figures.h"
#include "parents/content/documents.h"
#include "support/temp_dir.h"
#include "support/test_settings.h"

using namespace engine;
using VantoroUtils::VTToolkitAppIntegration::ForParents::Pages::ForParentsData;

namespace {

// About the paragraph of the about-us page.
constexpr Vec2 kParagraph{1000, 400};

void LongWord(benchmark::State& state, const std::string& what, const std::string& markup) {
  const TempDir data;
  Engine app(TestSettings(data.Path()));
  const std::string text = markup + std::string(ForParentsData::kMaxTextBytes, 'a');
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const Stopwatch watch;
    benchmark::DoNotOptimize(LayOutText({.text = text}, {{0, 0}, kParagraph}, "en"));
    milliseconds.push_back(watch.Milliseconds());
  }
  ReportAtMost(what + ": layout", Median(milliseconds), 50, "ms");
}
BENCHMARK_CAPTURE(LongWord, Plain, "a parents' text of one word", "")->Iterations(5);
BENCHMARK_CAPTURE(LongWord, Large, "the same at ten times the size", "<size=1000%>")->Iterations(5);

}  // namespace

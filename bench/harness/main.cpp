/*
 * Runs the benchmarks, then prints the figures they reported; the exit code is 1 when one falls
 * short.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "figures.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // A value already set stays.
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  return PrintFigures() ? 0 : 1;
}

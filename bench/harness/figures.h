#pragma once

#include <chrono>
#include <string>
#include <vector>

// Each adds a line to the table that is printed at the end of the run.
void ReportAtMost(std::string what, double value, double target, std::string unit = {});
void ReportAtLeast(std::string what, double value, double target, std::string unit = {});
// False when a figure has fallen short.
bool PrintFigures();

double Percentile(std::vector<double> values, size_t percent);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 50); }

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start = Clock::now();
};

#pragma once

#include <filesystem>
#include <iterator>

// How many threads this process has now.
inline int ThreadCount() { return int(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {})); }

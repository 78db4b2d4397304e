#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker {

struct File {
  std::string path;  // Relative to the folder being baked, such as "sounds/tap.ogg".
  std::string bytes;
  std::vector<std::string> links;  // Further paths with the same bytes.
};
using Files = std::vector<File>;

// One unit of baking. It runs, on any thread, only when its inputs differ from those of its last run or one of the
// files it made then is missing.
struct Job {
  std::string name;  // Unique; starts every message about the job.
  // All that decides the result: settings, Recipe()s and the contents of the files it reads (not their paths, which
  // stay the same through an edit).
  std::vector<std::string> inputs;
  std::function<Files()> make;  // Throws to fail the bake.
};
using Jobs = std::vector<Job>;

// A hash of the baker's own code in tools/baker/<folder>.
std::string Recipe(const std::string& folder);

}  // namespace baker

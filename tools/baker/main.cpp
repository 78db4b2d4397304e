#include <algorithm>
#include <iostream>

#include "core/bakery.h"
#include "resources/resource_jobs.h"
#include "sound/sound_jobs.h"

namespace baker {
namespace {

constexpr const char* kUsage = R"(Usage:
  vantoro-bake --resources DIR --site DIR --stamps DIR --build-number N   bake whatever has changed
  vantoro-bake --preview IN.svg OUT.png                                   render one drawing
)";

const Path kAssets = VANTORO_ASSET_DIR;

class Arguments {
 public:
  Arguments(int count, char** words) : _words(words + 1, words + count) {}

  bool Has(const std::string& option) const { return std::ranges::count(_words, option) > 0; }

  const std::string& Value(const std::string& option, int position = 1) const {
    const auto found = std::ranges::find(_words, option);
    if (_words.end() - found <= position) throw std::runtime_error(option + " needs a value\n" + kUsage);
    return found[position];
  }

 private:
  std::vector<std::string> _words;
};

BakeResult BakeOrThrow(const Jobs& jobs, const Path& folder, const Path& stampFolder) {
  BakeResult result = Bake(jobs, folder, stampFolder);
  for (const auto& error : result.errors) std::cerr << "error: " << error << '\n';
  if (!result.errors.empty()) throw std::runtime_error("the bake failed");
  if (result.jobsRun > 0) std::cout << "Baked " << result.jobsRun << " of " << jobs.size() << " in " << folder << '\n';
  return result;
}

void BakeAll(const Arguments& arguments, const Library& library) {
  const Path resources = arguments.Value("--resources");
  const Path stamps = arguments.Value("--stamps");
  const int buildNumber = std::stoi(arguments.Value("--build-number"));

  Jobs jobs;
  AddSoundJobs(jobs, kAssets);  // First, because the tunes are the longest jobs.
  AddDrawingJobs(jobs, kAssets, library);
  AddCopyJobs(jobs, kAssets);
  AddRuntimeConfigJob(jobs, buildNumber);
  BakeOrThrow(jobs, resources, stamps / "resources");
}

void Run(const Arguments& arguments) {
  const Library library(kAssets);
  if (arguments.Has("--preview")) {
    WriteFile(arguments.Value("--preview", 2), DrawingToPng(ReadFile(arguments.Value("--preview")), library));
  } else {
    BakeAll(arguments, library);
  }
}

}  // namespace
}  // namespace baker

int main(int count, char** words) {
  try {
    baker::Run({count, words});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "vantoro-bake: " << error.what() << '\n';
    return 1;
  }
}

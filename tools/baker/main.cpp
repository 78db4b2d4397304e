/*
 * Runs the baker from the command line: the words become Arguments, Run() picks one mode by the
 * options present, and an exception thrown on the way is printed by main(), which then returns 1.
 * A full bake goes through BakeOrThrow() three times, and the folder and versions that one bake
 * returns feed the jobs of the next, so their order is fixed.
 */
#include <algorithm>
#include <iostream>

#include "core/bakery.h"
#include "level/level_jobs.h"
#include "level/measure.h"
#include "resources/drawing_jobs.h"
#include "resources/file_jobs.h"
#include "sheets/contact_sheet.h"
#include "site/site_jobs.h"
#include "sound/sound_jobs.h"
#include "titles/title_jobs.h"

namespace baker {
namespace {

constexpr const char* kUsage = R"(Usage:
  vantoro-bake --resources DIR --site DIR --stamps DIR --application-id ID --build-number N
                                          bake whatever has changed
  vantoro-bake --preview IN.svg OUT.png   render one drawing
  vantoro-bake --sheets DIR               write a contact sheet for each pack
  vantoro-bake --measure                  print how well each level's outline shows its figure
)";

const Path kAssets = VANTORO_ASSET_DIR;

class Arguments {
 public:
  Arguments(int count, char** words) : _words(words + 1, words + count) {}

  bool Has(const std::string& option) const { return std::ranges::count(_words, option) > 0; }

  // Gives the word `position` places after the option. An absent option is 0 from the end, so one
  // test catches both a missing option and a missing value: with `--preview IN OUT` the distance
  // is 3 and position 2 passes, but without OUT it is 2 and throws.
  const std::string& Value(const std::string& option, int position = 1) const {
    const auto found = std::ranges::find(_words, option);
    if (_words.end() - found <= position) throw std::runtime_error(option + " needs a value\n" + kUsage);
    return found[position];
  }

 private:
  std::vector<std::string> _words;
};

BakedFolder BakeOrThrow(const Jobs& jobs, const Path& folder, const Path& stampFolder) {
  const BakeResult result = Bake(jobs, folder, stampFolder);
  // Every error is printed before the throw, so one run shows them all.
  for (const auto& error : result.errors) std::cerr << "error: " << error << '\n';
  if (!result.errors.empty()) throw std::runtime_error("the bake failed");
  if (result.jobsRun > 0) std::cout << "Baked " << result.jobsRun << " of " << jobs.size() << " in " << folder << '\n';
  return {folder, result.versions};
}

std::vector<LevelEntry> Levels() { return ParseLevelList(ReadFile(kAssets / "pictures.tsv")); }

void BakeAll(const Arguments& arguments, const Library& library) {
  const Path resources = arguments.Value("--resources");
  const Path site = arguments.Value("--site");
  const Path stamps = arguments.Value("--stamps");
  // The options are all read before any job is added, so a missing one, or a build number that
  // std::stoi rejects, stops the run before anything is baked.
  const Release release{arguments.Value("--application-id"), std::stoi(arguments.Value("--build-number"))};

  const std::vector<LevelEntry> levels = Levels();
  Jobs jobs;
  AddSoundJobs(jobs, kAssets);  // First, because the tunes are the longest jobs.
  AddLevelJobs(jobs, levels, library);
  AddDrawingJobs(jobs, kAssets, library);
  AddTitleJobs(jobs, kAssets);
  AddCopyJobs(jobs, kAssets);
  AddRuntimeConfigJob(jobs, release.buildNumber);
  const BakedFolder baked = BakeOrThrow(jobs, resources, stamps / "resources");
  // This bake and the next share the site folder but keep their stamps apart.
  const BakedFolder bundles = BakeOrThrow(BundleJobs(levels, baked, release), site, stamps / "bundles");
  BakeOrThrow({ChecksumJob(bundles, release)}, site, stamps / "checksums");
}

// The modes are tested in this order and the first one present wins; with none of them it is a
// full bake.
void Run(const Arguments& arguments) {
  const Library library(kAssets);
  if (arguments.Has("--preview")) {
    WriteFile(arguments.Value("--preview", 2), DrawingToPng(ReadFile(arguments.Value("--preview")), library));
  } else if (arguments.Has("--measure")) {
    std::cout << MeasureLevels(Levels(), library);
  } else if (arguments.Has("--sheets")) {
    const Path folder = arguments.Value("--sheets");
    BakeOrThrow(ContactSheetJobs(Levels(), library), folder, folder / "stamps");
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

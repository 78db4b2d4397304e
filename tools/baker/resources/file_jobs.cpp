/*
 * Makes jobs that write bytes already held in memory. The public functions read their sources at
 * once, or build the text, and pass the bytes down to AddFileJob, which stores them both as input
 * and as output. A source that changes after the jobs are listed therefore does not reach them.
 */
#include "resources/file_jobs.h"

namespace baker {
namespace {

struct FontWeight {
  std::string number;
  std::string name;
};
const FontWeight kFontWeights[] = {
    {"400", "Regular"}, {"600", "SemiBold"}, {"700", "Bold"}, {"800", "ExtraBold"}, {"900", "Black"}};

// The bytes decide the file alone, so they are all the job's input.
void AddFileJob(Jobs& jobs, const std::string& name, const std::string& path, const std::string& bytes) {
  jobs.push_back({name, {bytes}, [=] { return Files{{path, bytes}}; }});
}

void AddCopyJob(Jobs& jobs, const std::string& path, const std::string& bytes) {
  AddFileJob(jobs, "copy/" + path, path, bytes);
}

void AddFolderJobs(Jobs& jobs, const Path& source, const Path& target) {
  for (const auto& file : ListFiles(source)) AddCopyJob(jobs, target / file, ReadFile(source / file));
}

void AddFontJobs(Jobs& jobs, const Path& package) {
  for (const auto& [number, name] : kFontWeights) {
    // 400 and Regular give 400Regular/Nunito_400Regular.ttf, which is copied to
    // fonts/Nunito-Regular.ttf.
    const Path source = package / (number + name) / ("Nunito_" + number + name + ".ttf");
    AddCopyJob(jobs, "fonts/Nunito-" + name + ".ttf", ReadFile(source));
  }
  AddCopyJob(jobs, "fonts/Nunito-LICENSE.txt", ReadFile(package / "LICENSE_FONT"));
}

}  // namespace

void AddCopyJobs(Jobs& jobs, const Path& assets) {
  // The empty target puts data files at the root: data/a.json becomes a.json.
  AddFolderJobs(jobs, assets / "data", "");
  AddFolderJobs(jobs, assets / "texts", "texts");
  AddFontJobs(jobs, assets / "packages/node_modules/@expo-google-fonts/nunito");
}

void AddRuntimeConfigJob(Jobs& jobs, int buildNumber) {
  const std::string path = "android-runtime-config.json";
  AddFileJob(jobs, path, path, "{\"appVersionCode\": " + std::to_string(buildNumber) + "}\n");
}

}  // namespace baker

/*
 * Lists the jobs for drawings, copied files and the runtime configuration. Copies and the
 * configuration hold their finished bytes from the start and pass through AddFileJob. A drawing is
 * different: its text is read at once, but pictures are inlined and the PNG is rendered when the
 * job runs, so a fingerprint is its input in place of the finished bytes.
 */
#include "resources/resource_jobs.h"

#include "picture/svg.h"

namespace baker {
namespace {

struct FontWeight {
  std::string number;
  std::string name;
};
const FontWeight kFontWeights[] = {
    {"400", "Regular"}, {"600", "SemiBold"}, {"700", "Bold"}, {"800", "ExtraBold"}, {"900", "Black"}};

void AddFileJob(Jobs& jobs, const std::string& path, const std::string& bytes) {
  jobs.push_back({"copy/" + path, {bytes}, [=] { return Files{{path, bytes}}; }});
}

void AddFolderJobs(Jobs& jobs, const Path& source, const Path& target) {
  for (const auto& file : ListFiles(source)) AddFileJob(jobs, target / file, ReadFile(source / file));
}

void AddFontJobs(Jobs& jobs, const Path& package) {
  for (const auto& [number, name] : kFontWeights) {
    const Path source = package / (number + name) / ("Nunito_" + number + name + ".ttf");
    AddFileJob(jobs, "fonts/Nunito-" + name + ".ttf", ReadFile(source));
  }
  AddFileJob(jobs, "fonts/Nunito-LICENSE.txt", ReadFile(package / "LICENSE_FONT"));
}

}  // namespace

void AddDrawingJobs(Jobs& jobs, const Path& assets, const Library& library) {
  for (const auto& file : ListFiles(assets / "drawings")) {
    if (!file.ends_with(".svg")) continue;
    const std::string svg = ReadFile(assets / "drawings" / file);
    const std::string png = Path(file).replace_extension("png");
    // The library is held by reference and must outlive the jobs.
    jobs.push_back(
        {"drawings/" + file, {Recipe("resources"), Recipe("picture"), library.Fingerprint(svg)}, [=, &library] {
           return Files{{png, DrawingToPng(svg, library)}};
         }});
  }
}

std::string DrawingToPng(const std::string& svg, const Library& library) {
  // Inlining comes first, so the parser gets text with the named pictures already in it.
  return EncodePng(Svg(library.Inline(svg)).Render());
}

void AddCopyJobs(Jobs& jobs, const Path& assets) {
  AddFolderJobs(jobs, assets / "data", "");
  AddFolderJobs(jobs, assets / "texts", "texts");
  AddFontJobs(jobs, assets / "packages/node_modules/@expo-google-fonts/nunito");
}

void AddRuntimeConfigJob(Jobs& jobs, int buildNumber) {
  // Build number 42 gives {"appVersionCode": 42} and a line break.
  AddFileJob(jobs, "android-runtime-config.json", "{\"appVersionCode\": " + std::to_string(buildNumber) + "}\n");
}

}  // namespace baker

/*
 * Makes one job for each SVG under drawings; its inputs are recipes and a fingerprint, and the PNG
 * is rendered when the job runs.
 */
#include "resources/drawing_jobs.h"

#include "picture/svg.h"

namespace baker {

void AddDrawingJobs(Jobs& jobs, const Path& assets, const Library& library) {
  for (const auto& file : ListFiles(assets / "drawings")) {
    if (!file.ends_with(".svg")) continue;
    const std::string svg = ReadFile(assets / "drawings" / file);
    const std::string png = Path(file).replace_extension("png");
    // The job copies the text and the path but refers to the library, which must outlive it.
    jobs.push_back(
        {"drawings/" + file, {Recipe("resources"), Recipe("picture"), library.Fingerprint(svg)}, [=, &library] {
           return Files{{png, DrawingToPng(svg, library)}};
         }});
  }
}

std::string DrawingToPng(const std::string& svg, const Library& library) {
  return EncodePng(Svg(library.Inline(svg)).Render());
}

}  // namespace baker

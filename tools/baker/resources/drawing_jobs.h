/*
 * Declares how drawings become PNG files, as jobs or directly from SVG text.
 */
#pragma once

#include "core/job.h"
#include "picture/library.h"

namespace baker {

// assets/drawings/<path>.svg becomes <path>.png.
void AddDrawingJobs(Jobs& jobs, const Path& assets, const Library& library);
std::string DrawingToPng(const std::string& svg, const Library& library);

}  // namespace baker

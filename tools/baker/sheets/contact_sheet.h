#pragma once

#include "core/job.h"
#include "level/level.h"

namespace baker {

// For each pack, <pack>.png: outline, line art, colour, pieces and icons of all its levels, for a person to judge.
Jobs ContactSheetJobs(const std::vector<LevelEntry>& entries, const Library& library);

}  // namespace baker

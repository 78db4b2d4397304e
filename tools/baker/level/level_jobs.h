#pragma once

#include "core/job.h"
#include "picture/library.h"

namespace baker {

struct LevelEntry;

// For each level: levels/<scene>/ and its two gallery icons.
void AddLevelJobs(Jobs& jobs, const std::vector<LevelEntry>& entries, const Library& library);

}  // namespace baker

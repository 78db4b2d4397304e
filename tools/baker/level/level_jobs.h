#pragma once

#include "core/job.h"
#include "picture/library.h"

namespace baker {

struct LevelEntry;

// For each level: levels/<scene>/ and its two gallery icons. For each pack, a check that its outlines can be told
// apart, which makes no file.
void AddLevelJobs(Jobs& jobs, const std::vector<LevelEntry>& entries, const Library& library);

}  // namespace baker

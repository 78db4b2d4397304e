#pragma once

#include "core/files.h"
#include "core/job.h"

namespace baker {

// Data, texts and fonts are copied as they are.
void AddCopyJobs(Jobs& jobs, const Path& assets);

// android-runtime-config.json, from which the game reads its build number.
void AddRuntimeConfigJob(Jobs& jobs, int buildNumber);

}  // namespace baker

#pragma once

#include "core/files.h"
#include "core/job.h"

namespace baker {

// The pack titles as pictures, "titles/German-title-sea.png", and each language's list of them, "titles/de.txt".
void AddTitleJobs(Jobs& jobs, const Path& assets);

}  // namespace baker

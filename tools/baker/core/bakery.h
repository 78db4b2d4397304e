#pragma once

#include <map>

#include "core/files.h"
#include "core/job.h"

namespace baker {

struct BakeResult {
  std::map<std::string, std::string> versions;  // For each output, a hash that changes with its job's inputs.
  std::vector<std::string> errors;              // One for each failed job, starting with its name.
  int jobsRun = 0;
};

// Brings `folder` up to date: runs the jobs whose inputs changed or whose outputs are missing, on all cores, and
// removes what earlier bakes made and this one does not. A job that fails keeps what it made before, and so does a job
// that has gone from the list while another fails. `stampFolder` holds what is remembered between bakes.
BakeResult Bake(const Jobs& jobs, const Path& folder, const Path& stampFolder);

}  // namespace baker

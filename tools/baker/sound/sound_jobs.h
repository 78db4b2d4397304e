#pragma once

#include "core/files.h"
#include "core/job.h"

namespace baker {

// The scores and spoken prompts under assets/sounds become Ogg Vorbis files.
void AddSoundJobs(Jobs& jobs, const Path& assets);

}  // namespace baker

#pragma once

#include "core/job.h"

namespace baker {

// The same files give the same bytes. Nothing is compressed: pictures and sounds already are.
std::string Zip(const Files& files);

}  // namespace baker

#pragma once

#include <filesystem>

namespace engine {

// One copy of the game owns a data folder, so that a second copy cannot sweep away the first one's downloads or fight
// over its preferences. The claim is a lock that the kernel holds for the open file, so a copy that is killed, or a
// power cut, leaves none behind; the engine lets it go when it shuts down.
//
// The data folder of this run, claimed on first use. Throws std::runtime_error when another copy has claimed it, or
// when it cannot be made.
std::filesystem::path ClaimedDataFolder();

}  // namespace engine

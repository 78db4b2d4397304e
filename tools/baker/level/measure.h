#pragma once

#include "level/level.h"

namespace baker {

// A report for whoever chooses the pictures. One line for each level: its outline's solidity, its figure's, and its
// pack's outline nearest to it in shape; then one line for each pair of a pack's outlines that overlap too much.
// The lines of what the baker would refuse end in "fails".
std::string MeasureLevels(const std::vector<LevelEntry>& entries, const Library& library);

}  // namespace baker

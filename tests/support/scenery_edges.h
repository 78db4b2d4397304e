#pragma once

#include <string>
#include <vector>

// Where the scene's backdrop shows sky at the window's left or right edge in its lowest rows, where its ground should
// reach: one line for each such edge, none when the ground reaches both.
std::vector<std::string> SkyAtTheEdges();

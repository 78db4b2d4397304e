#pragma once

#include "level/masks.h"

namespace baker {

// A thin dark band in a picture, such as the fold of an ear, reads as one line; tracing both of its edges would draw
// two. Replaces, in the line masks, each such band and its two edges with one line along its middle.
void MergeThinBands(Mask& outlines, Mask& details, const Image& picture);

}  // namespace baker

#pragma once

#include <string>

// Only the start of a PNG file that claims to be that large: whatever decodes it finds it damaged, so a reader that
// refuses it for its size has read no more than its header.
std::string PictureHeaderOnly(int width, int height);

#pragma once

#include "picture/image.h"

namespace baker {

// A close likeness in at most 256 colours. Flat drawings look the same, and their PNG is a third of the size.
IndexedImage WithPalette(const Image& image);

}  // namespace baker

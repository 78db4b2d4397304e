#pragma once

#include <span>
#include <string>
#include <vector>

// Something that reads bytes from outside. `read` needs a running engine, and tells whether it accepted them.
struct Reader {
  const char* name;
  bool (*read)(std::string_view bytes);
  // Sound inputs to start mutating from.
  std::vector<std::string> (*seeds)();
};

std::span<const Reader> AllReaders();

// The libFuzzer program. VANTORO_READER names the reader, and the last argument is its corpus folder. Without a name it
// lists the readers.

#include <fstream>
#include <iostream>

#include "engine/core/engine.h"
#include "fuzz/readers.h"
#include "support/temp_dir.h"
#include "support/test_settings.h"

namespace {

const Reader* chosen = nullptr;

void StartEngine() {
  static const TempDir data;
  // Never shut down: libFuzzer leaves through exit().
  [[maybe_unused]] static const auto* volatile running = new engine::Engine(TestSettings(data.Path()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* name = std::getenv("VANTORO_READER");
  for (const Reader& reader : AllReaders()) {
    if (!name) std::cout << reader.name << '\n';
    if (name && std::string_view(name) == reader.name) chosen = &reader;
  }
  if (!chosen) std::exit(name ? 2 : 0);

  StartEngine();
  const std::filesystem::path corpus = (*argv)[*argc - 1];
  int count = 0;
  for (const std::string& seed : chosen->seeds()) std::ofstream(corpus / ("seed-" + std::to_string(++count))) << seed;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  chosen->read({reinterpret_cast<const char*>(bytes), size});
  return 0;
}

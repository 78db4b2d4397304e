#pragma once

namespace engine {

// Glibc gives each new thread a heap of its own, 64 MiB of address space apiece, and the software GL driver starts
// two threads a core: the game took 3 GiB for the 160 MiB it used. Bounds them, unless the user has chosen a number.
// Called before there are threads.
void ShareMallocHeaps();

// A GL driver that runs out of address space while it starts dies inside its own code, without a word. Throws
// std::runtime_error with a line for the user when the limit (ulimit -v) is below what a window needs.
void RequireAddressSpaceForWindow();

}  // namespace engine

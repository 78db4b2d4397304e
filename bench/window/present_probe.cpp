// Preloaded into a program, this writes a byte to standard output for every frame that the program has shown.
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
}

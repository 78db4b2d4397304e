#pragma once

struct SDL_Window;

namespace engine {

// Kept while SDL finds a GL driver for a window. SDL probes the driver with requests that an X server without usable
// GL refuses, and then tries another way: meanwhile such an error is logged, where Xlib's own handler would end the
// process with seven lines. What the GL library writes to the console meanwhile is held back unless `showDriverLog`:
// when no renderer comes about, the one line that says so stands alone. The engine's log goes on to the console
// meanwhile, and should the process die of a signal during the probe, what was held back is written before it ends.
class GlProbeGuard {
 public:
  explicit GlProbeGuard(bool showDriverLog);
  GlProbeGuard(const GlProbeGuard&) = delete;
  GlProbeGuard& operator=(const GlProbeGuard&) = delete;
  // Drops what was held back, unless the probe succeeded.
  ~GlProbeGuard();

  // The window has its renderer: lets the server's answers to the probe arrive while errors are still logged, and
  // writes what was held back after all.
  void Succeeded(SDL_Window* window);

 private:
  void ReleaseStandardError(bool replay);
};

}  // namespace engine

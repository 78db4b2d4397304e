#include "engine/render/gl_probe_guard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Xlib has one handler for the whole process.
XErrorHandler previousHandler = nullptr;

int LogError(::Display* display, XErrorEvent* error) {
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  log::Info("The X server refused a request {}.{} while the GL driver was probed: {}", int(error->request_code),
            int(error->minor_code), text);
  return 0;
}

}  // namespace

GlProbeGuard::GlProbeGuard(bool showDriverLog) {
  previousHandler = XSetErrorHandler(LogError);
  if (showDriverLog) return;
  std::fflush(stderr);
  _held = memfd_create("held-standard-error", MFD_CLOEXEC);
  if (_held < 0) return;
  _standardError = dup(STDERR_FILENO);
  _standardError >= 0 ? dup2(_held, STDERR_FILENO) : close(std::exchange(_held, -1));
}

GlProbeGuard::~GlProbeGuard() {
  ReleaseStandardError(/*replay=*/false);
  XSetErrorHandler(previousHandler);
}

void GlProbeGuard::Succeeded(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) XSync(info.info.x11.display, False);
  ReleaseStandardError(/*replay=*/true);
}

void GlProbeGuard::ReleaseStandardError(bool replay) {
  if (_standardError < 0) return;
  std::fflush(stderr);
  dup2(_standardError, STDERR_FILENO);
  close(_standardError);
  _standardError = -1;
  char buffer[4096];
  lseek(_held, 0, SEEK_SET);
  for (ssize_t got; replay && (got = read(_held, buffer, sizeof buffer)) > 0;) {
    if (write(STDERR_FILENO, buffer, size_t(got)) != got) break;
  }
  close(_held);
  _held = -1;
}

}  // namespace engine

#include "engine/render/gl_probe_guard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iterator>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Xlib has one handler for the whole process.
XErrorHandler previousHandler = nullptr;

// A fatal signal's handler reads these, so they are plain descriptors, and -1 when nothing is held.
volatile std::sig_atomic_t standardError = -1;
volatile std::sig_atomic_t held = -1;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
struct sigaction previousActions[std::size(kFatalSignals)];

int LogError(::Display* display, XErrorEvent* error) {
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  log::Info("The X server refused a request {}.{} while the GL driver was probed: {}", int(error->request_code),
            int(error->minor_code), text);
  return 0;
}

// Puts the console back and writes what it held there, leaving the duplicate open for the log. Uses only calls that
// are safe in a signal handler.
void PutBackStandardError(bool replay) {
  dup2(standardError, STDERR_FILENO);
  char buffer[4096];
  lseek(held, 0, SEEK_SET);
  for (ssize_t got; replay && (got = read(held, buffer, sizeof buffer)) > 0;) {
    if (write(STDERR_FILENO, buffer, size_t(got)) != got) break;
  }
  close(held);
  held = -1;
}

void RestoreFatalSignals() {
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &previousActions[i], nullptr);
}

// The report of a crash in the driver is whatever it wrote until then, and what the signal's own handler, such as a
// sanitizer's, goes on to write once the console is back.
void ReplayAndDie(int signal) {
  if (held >= 0) PutBackStandardError(/*replay=*/true);
  RestoreFatalSignals();
  raise(signal);
}

void ReplayOnFatalSignals() {
  struct sigaction action {};
  action.sa_handler = ReplayAndDie;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &action, &previousActions[i]);
}

}  // namespace

GlProbeGuard::GlProbeGuard(bool showDriverLog) {
  previousHandler = XSetErrorHandler(LogError);
  if (showDriverLog) return;
  std::fflush(stderr);
  const int memory = memfd_create("held-standard-error", MFD_CLOEXEC);
  const int console = memory < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (console < 0) {
    if (memory >= 0) close(memory);
    return;
  }
  standardError = console;
  held = memory;
  log::SetConsole(console);
  ReplayOnFatalSignals();
  dup2(memory, STDERR_FILENO);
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
  if (standardError < 0) return;
  std::fflush(stderr);
  RestoreFatalSignals();
  PutBackStandardError(replay);
  // Only once the console is back does the log go there again.
  log::SetConsole(STDERR_FILENO);
  close(std::exchange(standardError, -1));
}

}  // namespace engine

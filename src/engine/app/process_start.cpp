#include "engine/app/process_start.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace engine {
namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t quitSignalled = 0;

void NoteQuitSignal(int) { quitSignalled = 1; }

bool IsClosed(int descriptor) { return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF; }

// The lowest free descriptor is the one to fill, since those below it are open by then.
void OpenClosedStandardStreams() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (IsClosed(descriptor)) open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
}

// A quit signal would end the process where it stands, with no quit for the game to save and schedule its reminders
// at. Taken before the libraries start: SDL, for one, leaves a handler alone that it finds. A signal that the process
// was started to ignore, as nohup starts it, stays ignored. One that the parent held back until the process could
// take it arrives once it can.
void TakeOverQuitSignals() {
  sigset_t taken;
  sigemptyset(&taken);
  for (const int signal : kQuitSignals) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
    sigaddset(&taken, signal);
  }
  sigprocmask(SIG_UNBLOCK, &taken, nullptr);
}

}  // namespace

void TakeOverProcess(bool quitOnSignals) {
  OpenClosedStandardStreams();
  std::signal(SIGPIPE, SIG_IGN);
  if (quitOnSignals) TakeOverQuitSignals();
}

bool QuitSignalled() { return quitSignalled; }

}  // namespace engine

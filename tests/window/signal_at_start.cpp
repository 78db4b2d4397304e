// Sends a program a signal the moment it starts: signal_at_start TERM|HUP|INT PROGRAM ARGUMENTS... Says how the
// program ended, and succeeds when it quit with exit code 0 in time.
//
// The signal is held back across the start, as nothing else could keep it from landing while the loader is still
// mapping libraries, so it arrives the moment the program lets it in, however fast or slow the start.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string_view>

namespace {

constexpr int kLongestQuitMilliseconds = 30'000;

struct Named {
  std::string_view name;
  int signal;
};
constexpr Named kSignals[] = {{"TERM", SIGTERM}, {"HUP", SIGHUP}, {"INT", SIGINT}};

int SignalNamed(std::string_view name) {
  for (const auto& [known, signal] : kSignals) {
    if (known == name) return signal;
  }
  return 0;
}

// Gives the wait status, or -1 when it did not end in time.
int AwaitEnd(pid_t child) {
  const int ended = int(syscall(SYS_pidfd_open, child, 0));
  pollfd waiting{ended, POLLIN, 0};
  const bool inTime = ended >= 0 && poll(&waiting, 1, kLongestQuitMilliseconds) == 1;
  if (!inTime) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return inTime ? status : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int signal = argc > 2 ? SignalNamed(argv[1]) : 0;
  if (!signal) {
    std::fputs("usage: signal_at_start TERM|HUP|INT PROGRAM ARGUMENTS...\n", stderr);
    return 2;
  }
  // Held back, and not ignored even if this program was started to ignore it, as a background job ignores SIGINT.
  sigset_t heldBack;
  sigemptyset(&heldBack);
  sigaddset(&heldBack, signal);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &heldBack);
  posix_spawnattr_setsigdefault(&attributes, &heldBack);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  if (posix_spawn(&child, argv[2], nullptr, &attributes, argv + 2, environ) != 0) {
    std::fprintf(stderr, "signal_at_start: cannot start %s\n", argv[2]);
    return 1;
  }
  const auto sent = std::chrono::steady_clock::now();
  kill(child, signal);
  const int status = AwaitEnd(child);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count();
  if (status == -1) {
    std::printf("SIG%s: did not end within %d ms\n", argv[1], kLongestQuitMilliseconds);
  } else if (WIFSIGNALED(status)) {
    std::printf("SIG%s: killed by signal %d after %lld ms\n", argv[1], WTERMSIG(status), (long long)milliseconds);
  } else {
    std::printf("SIG%s: exit code %d after %lld ms\n", argv[1], WEXITSTATUS(status), (long long)milliseconds);
  }
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

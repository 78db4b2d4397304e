#include "engine/render/gl_probe_guard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/log.h"

using namespace engine;

namespace {

struct Outcome {
  std::string console;
  int status = 0;
};

// Runs `probe` in a child of its own, as if the GL driver said something and then did `end`, and gives what reached
// its console.
Outcome ProbeInChild(const std::function<void()>& end) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], STDERR_FILENO);
    close(ends[0]);
    {
      GlProbeGuard probe(/*showDriverLog=*/false);
      std::fputs("driver: no usable visual\n", stderr);
      log::Warning("a line of the game's own");
      end();
    }
    log::Warning("after the probe");
    std::_Exit(0);
  }
  close(ends[1]);
  Outcome outcome;
  char buffer[256];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) outcome.console.append(buffer, size_t(got));
  close(ends[0]);
  waitpid(child, &outcome.status, 0);
  return outcome;
}

}  // namespace

// The sanitizers would report a SIGSEGV of their own; these two they leave to the process, as they leave SIGSEGV to it
// without them.
TEST(GlProbeGuard, ADeathDuringTheProbeLeavesWhatTheDriverSaid) {
  for (const int signal : {SIGABRT, SIGILL}) {
    const Outcome outcome = ProbeInChild([signal] { raise(signal); });
    EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == signal) << outcome.status;
    EXPECT_NE(outcome.console.find("driver: no usable visual\n"), std::string::npos) << outcome.console;
    EXPECT_NE(outcome.console.find("[warning] a line of the game's own\n"), std::string::npos) << outcome.console;
  }
}

TEST(GlProbeGuard, AFailedProbeDropsOnlyWhatTheDriverSaid) {
  const Outcome outcome = ProbeInChild([] {});
  EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0) << outcome.status;
  EXPECT_EQ(outcome.console, "[warning] a line of the game's own\n[warning] after the probe\n");
}

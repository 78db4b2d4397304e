/*
 * Starts a program with a preloaded probe and measures it from outside. The program's standard
 * output is a pipe, and the first byte to arrive ends the constructor's wait and fixes the time to
 * the first picture. Memory and CPU figures are read later through the process id, so they need
 * the program still running.
 */
#include "process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "figures.h"

namespace {

pid_t SpawnWithProbe(std::vector<std::string>& command, int output) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  // The child inherits this process's environment; the variable is unset again so that later
  // children start without the probe.
  setenv("LD_PRELOAD", PRESENT_PROBE, /*overwrite=*/1);
  pid_t id = 0;
  const int error = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  unsetenv("LD_PRELOAD");
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::runtime_error("cannot start " + command[0]);
  return id;
}

double CpuSeconds(pid_t process) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process, &clock) || clock_gettime(clock, &time)) throw std::runtime_error("no CPU clock");
  return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

}  // namespace

double WindowedProcess::StatusMebibytes(std::string_view field) const {
  std::ifstream status(fmt::format("/proc/{}/status", _id));
  for (std::string line; std::getline(status, line);) {
    // The kernel writes kB, so "VmHWM: 204800 kB" gives 200. A program that has ended but is not
    // yet waited for has no such line.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("the program has ended");
}

double WindowedProcess::PeakMebibytes() const { return StatusMebibytes("VmHWM:"); }

double WindowedProcess::PeakVirtualMebibytes() const { return StatusMebibytes("VmPeak:"); }

WindowedProcess::WindowedProcess(std::vector<std::string> command) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  _frames = ends[0];
  const Stopwatch watch;
  _id = SpawnWithProbe(command, ends[1]);
  // While this copy is open, read would never see the end of the pipe if the program exits early.
  close(ends[1]);
  if (char frame; read(_frames, &frame, 1) != 1) throw std::runtime_error(command[0] + " showed nothing");
  _firstPicture = watch.Milliseconds();
}

WindowedProcess::~WindowedProcess() {
  kill(_id, SIGTERM);
  waitpid(_id, nullptr, 0);
  close(_frames);
}

double WindowedProcess::PercentOfCore(int seconds) const {
  const double before = CpuSeconds(_id);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  // Threads add up: 3 CPU seconds within 2 seconds make 150.
  return 100 * (CpuSeconds(_id) - before) / seconds;
}

void WindowedProcess::Minimise() const {
  const char* command = "xdotool search --onlyvisible --name Vantoro windowunmap";
  if (std::system(command) != 0) throw std::runtime_error("cannot minimise the window");
}

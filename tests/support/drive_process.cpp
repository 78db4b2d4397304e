#include "support/drive_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace {

// Long enough for a sanitizer build to start the game.
constexpr int kAnswerMilliseconds = 20'000;

std::string ProgramBesideThisOne() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantoro-drive").string();
}

// Gives the parent's end; the child's end goes to `childDescriptor` in the child.
int Pipe(posix_spawn_file_actions_t& actions, int childDescriptor, bool parentWrites, int& childEnd) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  childEnd = ends[parentWrites ? 0 : 1];
  posix_spawn_file_actions_adddup2(&actions, childEnd, childDescriptor);
  return ends[parentWrites ? 1 : 0];
}

}  // namespace

DriveProcess::DriveProcess(const std::vector<std::string>& options) {
  // A command to a program that has ended is an error to report, not a reason for the test to die.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> command = {ProgramBesideThisOne()};
  command.insert(command.end(), options.begin(), options.end());
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int childEnds[3];
  _input = Pipe(actions, STDIN_FILENO, true, childEnds[0]);
  _output = Pipe(actions, STDOUT_FILENO, false, childEnds[1]);
  _errors = Pipe(actions, STDERR_FILENO, false, childEnds[2]);
  const int error = posix_spawn(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  for (int end : childEnds) close(end);
  if (error) throw std::runtime_error("cannot start " + command[0]);
}

DriveProcess::~DriveProcess() {
  if (_id) Kill();
  for (int descriptor : {_input, _output, _errors}) close(descriptor);
}

std::string DriveProcess::Ask(std::string_view command) {
  const std::string line = std::string(command) + "\n";
  if (write(_input, line.data(), line.size()) != ssize_t(line.size())) throw std::runtime_error("vantoro-drive left");
  return ReadLine(_output);
}

int DriveProcess::Wait() {
  close(std::exchange(_input, -1));
  if (_id) waitpid(std::exchange(_id, 0), &_status, 0);
  return _status;
}

void DriveProcess::Kill() {
  if (_id) kill(_id, SIGKILL);
  Wait();
}

std::string DriveProcess::Complaints() {
  Wait();
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = read(_errors, buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(got));
  return said;
}

std::string DriveProcess::ReadLine(int descriptor) {
  std::string line;
  pollfd waiting{descriptor, POLLIN, 0};
  for (char c = 0; c != '\n';) {
    if (poll(&waiting, 1, kAnswerMilliseconds) != 1 || read(descriptor, &c, 1) != 1) {
      throw std::runtime_error("vantoro-drive did not answer");
    }
    if (c != '\n') line += c;
  }
  return line;
}

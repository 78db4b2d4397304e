/*
 * Runs vantoro-drive as a child process and talks to it line by line through pipes. Ask sends a
 * command and reads one line of answer; Wait closes the child's input, which tells it to end, and
 * collects its status. _id is non-zero while the child has still to be collected, and a descriptor
 * becomes -1 once closed, so that Wait, Kill and the destructor can follow one another in any
 * order. Waits for an answer or for the end have a time limit, after which they throw.
 */
#include "support/drive_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/child_signals.h"

namespace {

// Long enough for a sanitizer build to start the game.
constexpr int kAnswerMilliseconds = 20'000;

std::string ProgramBesideThisOne() {
  // Taken from the running program and not from the working folder, so the path also holds when
  // the child starts in another one.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantoro-drive").string();
}

// Gives the parent's end; the child's end goes to `childDescriptor` in the child.
int Pipe(posix_spawn_file_actions_t& actions, int childDescriptor, bool parentWrites, int& childEnd) {
  int ends[2];
  // The flag keeps the parent's ends out of the child. With a copy of its own input's writing end,
  // the child would not see the input end when Wait closes it. The descriptor made by dup2 lacks
  // the flag and stays open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  childEnd = ends[parentWrites ? 0 : 1];
  posix_spawn_file_actions_adddup2(&actions, childEnd, childDescriptor);
  return ends[parentWrites ? 1 : 0];
}

// Gives the parent's end of the child's standard error, or -1 when it has none.
int Errors(posix_spawn_file_actions_t& actions, DriveProcess::Surroundings::Errors errors, int& childEnd) {
  if (errors != DriveProcess::Surroundings::Errors::Closed) return Pipe(actions, STDERR_FILENO, false, childEnd);
  posix_spawn_file_actions_addclose(&actions, STDERR_FILENO);
  return -1;
}

// This process's environment, with the changes of `Surroundings::environment` made.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  // Entries are matched by name: the change "A=2" replaces "A=1", and a plain "A" removes it,
  // since what has no "=" is not copied back in below.
  const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
  const auto isChanged = [&](std::string_view entry) {
    return std::ranges::any_of(changes, [&](const std::string& change) { return nameOf(change) == nameOf(entry); });
  };
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    if (!isChanged(*entry)) environment.emplace_back(*entry);
  }
  std::ranges::copy_if(changes, std::back_inserter(environment),
                       [](const std::string& change) { return change.find('=') != std::string::npos; });
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  // These point into the strings, which must neither change nor go while the pointers are in use.
  // The null after them ends the list for posix_spawn.
  for (std::string& string : strings) pointers.push_back(string.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

DriveProcess::DriveProcess(const std::vector<std::string>& options, const Surroundings& surroundings) {
  // A command to a program that has ended is an error to report, not a reason for the test to die.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> command = {ProgramBesideThisOne()};
  command.insert(command.end(), options.begin(), options.end());
  std::vector<char*> arguments = Pointers(command);
  std::vector<std::string> environment = EnvironmentWith(surroundings.environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!surroundings.workingFolder.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, surroundings.workingFolder.c_str());
  }
  // An end that is not made stays -1, which close refuses without harm.
  int childEnds[3] = {-1, -1, -1};
  _input = Pipe(actions, STDIN_FILENO, true, childEnds[0]);
  _output = Pipe(actions, STDOUT_FILENO, false, childEnds[1]);
  _errors = Errors(actions, surroundings.errors, childEnds[2]);
  // As a program started from a shell has it, though the tests ignore it.
  const engine::ChildSignals signals;
  const int error =
      posix_spawn(&_id, arguments[0], &actions, signals.Attributes(), arguments.data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copies by now. If the parent kept these open, reading the output would
  // not come to an end when the child is gone.
  for (int end : childEnds) close(end);
  // The child keeps a standard error it can write to, but nobody holds the reading end.
  if (surroundings.errors == Surroundings::Errors::Unheard) close(std::exchange(_errors, -1));
  if (error) throw std::runtime_error("cannot start " + command[0]);
}

DriveProcess::~DriveProcess() {
  if (_id) Kill();
  for (int descriptor : {_input, _output, _errors}) close(descriptor);
}

std::string DriveProcess::Ask(std::string_view command) {
  Tell(command);
  return ReadLine(_output);
}

void DriveProcess::Tell(std::string_view command) {
  const std::string line = std::string(command) + "\n";
  // A line that was written in part counts as a failure too, as the child would wait for the rest.
  if (write(_input, line.data(), line.size()) != ssize_t(line.size())) throw std::runtime_error("vantoro-drive left");
}

int DriveProcess::Wait() {
  close(std::exchange(_input, -1));
  return AwaitEnd();
}

int DriveProcess::AwaitEnd() {
  // The child can be collected just once; later calls get the status kept from then.
  if (!_id) return _status;
  // Readable once the process has ended. The C library declares no wrapper that links from C++.
  const int ended = int(syscall(SYS_pidfd_open, _id, 0));
  pollfd waiting{ended, POLLIN, 0};
  // Where no descriptor for the process is to be had, the wait below goes without a time limit.
  const bool inTime = ended < 0 || poll(&waiting, 1, kAnswerMilliseconds) == 1;
  if (ended >= 0) close(ended);
  if (!inTime) kill(_id, SIGKILL);
  // Collected even after a timeout, before the throw, so no dead process is left behind. The
  // status is as waitpid gives it, with the exit code still to be taken out.
  waitpid(std::exchange(_id, 0), &_status, 0);
  if (!inTime) throw std::runtime_error("vantoro-drive did not end");
  return _status;
}

void DriveProcess::StopListening() { close(std::exchange(_output, -1)); }

void DriveProcess::Kill() {
  if (_id) kill(_id, SIGKILL);
  // Collects the child, and does no harm when it had ended before.
  Wait();
}

std::string DriveProcess::Complaints() {
  // What the child wrote stays in the pipe after its end, so it can be read afterwards. With no
  // standard error to read, the result is empty.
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
    // Read byte by byte, so that nothing of a following line is taken and lost. The time limit
    // starts anew with each byte, and a closed pipe, where read gives 0, counts as no answer.
    if (poll(&waiting, 1, kAnswerMilliseconds) != 1 || read(descriptor, &c, 1) != 1) {
      throw std::runtime_error("vantoro-drive did not answer");
    }
    if (c != '\n') line += c;
  }
  return line;
}

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The build's vantoro-drive as a program of its own, as a second copy of the game on the same machine would be.
class DriveProcess {
 public:
  // How it starts, where it differs from this process.
  struct Surroundings {
    std::filesystem::path workingFolder;
    // NAME=value, or NAME alone for a variable that it goes without.
    std::vector<std::string> environment;
    // Where its standard error goes: to Complaints() unless said, nowhere at all (closed), or into a pipe that
    // nobody reads. (A default member initializer here would keep `= {}` below from compiling.)
    enum class Errors { Heard, Closed, Unheard } errors;
  };

  explicit DriveProcess(const std::vector<std::string>& options, const Surroundings& surroundings = {});
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  // Kills it if it still runs.
  ~DriveProcess();

  // Sends one command and gives the one line of its answer. Throws std::runtime_error when none comes in time.
  std::string Ask(std::string_view command);
  // Sends one command without waiting for its answer.
  void Tell(std::string_view command);
  // Waits for its end, closing its input, and gives the wait status. Throws std::runtime_error, having killed it, when
  // it does not end in time.
  int Wait();
  // The same, with its input left open.
  int AwaitEnd();
  // Stops reading its answers, as a reader that went away would.
  void StopListening();
  void Kill();
  // What it has said on stderr, once it has ended.
  std::string Complaints();

 private:
  std::string ReadLine(int descriptor);

  pid_t _id = 0;
  int _input = -1;
  int _output = -1;
  int _errors = -1;
  int _status = 0;
};

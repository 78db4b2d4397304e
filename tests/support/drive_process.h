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
  };

  explicit DriveProcess(const std::vector<std::string>& options, const Surroundings& surroundings = {});
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  // Kills it if it still runs.
  ~DriveProcess();

  // Sends one command and gives the one line of its answer. Throws std::runtime_error when none comes in time.
  std::string Ask(std::string_view command);
  // Waits for its end, closing its input, and gives the wait status. Throws std::runtime_error, having killed it, when
  // it does not end in time.
  int Wait();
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

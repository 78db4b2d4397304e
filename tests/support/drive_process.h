#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

// The build's vantoro-drive as a program of its own, as a second copy of the game on the same machine would be.
class DriveProcess {
 public:
  explicit DriveProcess(const std::vector<std::string>& options);
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  // Kills it if it still runs.
  ~DriveProcess();

  // Sends one command and gives the one line of its answer. Throws std::runtime_error when none comes in time.
  std::string Ask(std::string_view command);
  // Waits for its end and gives the wait status.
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

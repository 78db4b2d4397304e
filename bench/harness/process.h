#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

// A real program with a window, watched from outside. It is ended with this object.
class WindowedProcess {
 public:
  // Returns when the first picture is on the screen; throws when the program ends before that.
  explicit WindowedProcess(std::vector<std::string> command);
  WindowedProcess(const WindowedProcess&) = delete;
  WindowedProcess& operator=(const WindowedProcess&) = delete;
  ~WindowedProcess();

  double FirstPictureMilliseconds() const { return _firstPicture; }
  // Resident, and mapped.
  double PeakMebibytes() const;
  double PeakVirtualMebibytes() const;
  // Watches all its threads for that long.
  double PercentOfCore(int seconds) const;
  // Takes the window off the screen, as a window manager does to minimise it.
  void Minimise() const;

 private:
  double StatusMebibytes(std::string_view field) const;

  pid_t _id = 0;
  int _frames = -1;
  double _firstPicture = 0;
};

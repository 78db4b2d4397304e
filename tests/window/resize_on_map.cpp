// Resizes a window the moment it appears, as a tiling window manager does: resize_on_map NAME WIDTH HEIGHT. Says
// "watching" once it watches the display, then the id of the first window of that name to be shown, and ends.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool IsNamed(Display* display, Window window, std::string_view name) {
  char* title = nullptr;
  const bool named = XFetchName(display, window, &title) != 0 && title && name == title;
  XFree(title);
  return named;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: resize_on_map NAME WIDTH HEIGHT\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("resize_on_map: no display\n", stderr);
    return 1;
  }
  // Windows without a window manager are children of the root, which tells of each one shown.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::puts("watching");
  std::fflush(stdout);
  for (XEvent event;;) {
    XNextEvent(display, &event);
    if (event.type != MapNotify || !IsNamed(display, event.xmap.window, argv[1])) continue;
    XResizeWindow(display, event.xmap.window, std::atoi(argv[2]), std::atoi(argv[3]));
    XSync(display, False);
    std::printf("%lu\n", event.xmap.window);
    XCloseDisplay(display);
    return 0;
  }
}

/*
 * Starts a private Xvfb process, learns its display number through a pipe, and opens one Xlib
 * connection on which the screen and window queries run. xdotool runs as a separate child process
 * that finds the same server through DISPLAY. Both children come from SpawnProgram: WaitForExit
 * reaps xdotool, while the destructor signals and reaps the server. Region, Pixel and
 * ViewableWindows need the open connection, so a caller checks ready() first.
 */
#include "tests/support/xvfb/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

#include <X11/Xutil.h>

namespace trivo_test {

std::string FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

pid_t SpawnProgram(const std::vector<std::string>& args, const std::string& display, int outputFd) {
  const pid_t pid = fork();
  if (pid == 0) {
    // dup2 leaves close-on-exec off on the copies, so outputFd itself may carry that flag, as the
    // /dev/null descriptor in the constructor does.
    if (outputFd >= 0) {
      dup2(outputFd, STDOUT_FILENO);
      dup2(outputFd, STDERR_FILENO);
    }
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent, and the parent sees status 127.
    _exit(127);
  }
  return pid;
}

int WaitForExit(pid_t pid, std::chrono::seconds limit) {
  int result = -1;
  WaitUntil(
      [&] {
        int status = 0;
        // WNOHANG gives 0 while the child still runs, which keeps the polling going. The call that
        // returns pid also reaps the child, so its status can be had just once.
        if (waitpid(pid, &status, WNOHANG) != pid) return false;
        result = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        return true;
      },
      limit);
  return result;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The condition is tried before the clock is read, so it runs at least once even with a limit
    // of zero.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool XvfbServer::ToolsInstalled() { return !FindProgram("Xvfb").empty() && !FindProgram("xdotool").empty(); }

XvfbServer::XvfbServer() {
  const std::string xvfb = FindProgram("Xvfb");
  if (xvfb.empty()) return;
  // Xvfb takes the first free display number and writes it to the pipe.
  int numberPipe[2];
  // pipe sets no close-on-exec flag, so Xvfb inherits the write end under the same number that
  // -displayfd names.
  if (pipe(numberPipe) != 0) return;
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  server_ = SpawnProgram({xvfb, "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", "800x600x24",
                          "-nolisten", "tcp"},
                         "", quiet);
  if (quiet >= 0) close(quiet);
  // The parent's copy of the write end has to go: while it is open, the death of Xvfb gives no end
  // of file, and the loop below would wait out the whole limit.
  close(numberPipe[1]);
  std::string number;
  const auto end = std::chrono::steady_clock::now() + kXGuard;
  char c = 0;
  for (;;) {
    // The time left is worked out anew for each byte, so the limit covers the whole number. The
    // bytes '9', '9' and a newline give ":99".
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd wait = {numberPipe[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
    if (read(numberPipe[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(numberPipe[0]);
  // With no number, connection_ stays null and ready() is false, but the destructor still ends the
  // process if one was started.
  if (number.empty()) return;
  name_ = ":" + number;
  connection_ = XOpenDisplay(name_.c_str());
}

XvfbServer::~XvfbServer() {
  if (connection_ != nullptr) XCloseDisplay(connection_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    // Waiting after the signal leaves no zombie and means the server is gone when the destructor
    // returns.
    waitpid(server_, nullptr, 0);
  }
}

ScreenRegion XvfbServer::Region(int x, int y, int width, int height) const {
  ScreenRegion region;
  XImage* image = XGetImage(connection_, DefaultRootWindow(connection_), x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return region;
  region.width = width;
  region.height = height;
  region.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // XGetPixel can give bits above the 24 colour bits; masking them lets regions compare by colour
  // alone. The pixel at (column, row) lands at index row * width + column.
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      region.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFFu);
  XDestroyImage(image);
  return region;
}

std::uint32_t XvfbServer::Pixel(int x, int y) const {
  const ScreenRegion one = Region(x, y, 1, 1);
  // A masked pixel is at most 0xFFFFFF, so 0xFFFFFFFF cannot be mistaken for a colour and marks a
  // failed read.
  return one.pixels.empty() ? 0xFFFFFFFFu : one.pixels[0];
}

int XvfbServer::ViewableWindows(int width, int height) const {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count) == 0) return 0;
  int viewable = 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(connection_, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
        attributes.width == width && attributes.height == height)
      ++viewable;
  }
  if (children != nullptr) XFree(children);
  return viewable;
}

int XvfbServer::Xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> all = {FindProgram("xdotool")};
  all.insert(all.end(), args.begin(), args.end());
  return WaitForExit(SpawnProgram(all, name_));
}

}  // namespace trivo_test

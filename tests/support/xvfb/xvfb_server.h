// An X server of a test's own (Xvfb on a free display number, 800 x 600 x 24)
// and the programs a test runs on it: xdotool for real pointer and key input
// (XTest), and reading back what the screen shows.
//
// Every wait is on a condition; its limit only keeps a hung program from
// hanging the test, and is generous for a loaded machine.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// After the standard headers: Xlib's macros (None, Bool) clash with others.
#include <X11/Xlib.h>

namespace trivo_test {

constexpr std::chrono::seconds kXGuard{120};

// The full path of an executable found on PATH; empty when there is none.
std::string FindProgram(const char* name);

// Starts args[0] (a full path) with args; DISPLAY set to display when that is
// not empty; stdout and stderr to outputFd when it is >= 0.
pid_t SpawnProgram(const std::vector<std::string>& args, const std::string& display = "",
                   int outputFd = -1);

// The exit status of pid; -2 when a signal ended it; -1 when it has not
// ended within the limit (it is left running).
int WaitForExit(pid_t pid, std::chrono::seconds limit = kXGuard);

// Polls the condition until it holds (true) or the limit passes (false).
bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = kXGuard);

// 0xRRGGBB pixels of a rectangle, row by row.
struct ScreenRegion {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool operator==(const ScreenRegion& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }
  bool operator!=(const ScreenRegion& other) const { return !(*this == other); }
};

class XvfbServer {
 public:
  // Starts Xvfb and connects to it; ready() tells whether that worked.
  XvfbServer();
  // Closes the connection and ends the server.
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Whether Xvfb and xdotool are installed (tools/setup-debian.sh installs both).
  static bool ToolsInstalled();

  bool ready() const { return connection_ != nullptr; }
  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  Display* connection() const { return connection_; }

  // What the screen shows in the rectangle (x, y, width, height).
  ScreenRegion Region(int x, int y, int width, int height) const;
  std::uint32_t Pixel(int x, int y) const;
  // How many top-level windows of this outer size are mapped and viewable.
  int ViewableWindows(int width, int height) const;

  // Runs xdotool with args against this server; its exit status.
  int Xdotool(const std::vector<std::string>& args) const;

 private:
  pid_t server_ = -1;
  std::string name_;
  Display* connection_ = nullptr;
};

}  // namespace trivo_test

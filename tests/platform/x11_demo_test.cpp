// The demo on a real X display: the test starts its own Xvfb (on a free
// display number chosen by the server), runs platform_demo with the X11 backend,
// clicks and types with real X input (xdotool) and checks the messages the
// demo logs and the pixels the X server shows.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// After GoogleTest: the X headers define macros (None, Bool) that clash with it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int kGuardMs = 20000;  // only against hanging; nothing is timed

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

std::string DemoPath() {
  if (const char* env = std::getenv("PLATFORM_DEMO")) return env;
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "";
  self[n] = '\0';
  std::string dir(self);
  dir = dir.substr(0, dir.find_last_of('/'));  // .../tests/platform
  return dir + "/../../platform/demo/platform_demo";
}

pid_t Spawn(const std::vector<std::string>& args, int stdoutFd, const std::string& display) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int RunAndWait(const std::vector<std::string>& args, const std::string& display) {
  const pid_t pid = Spawn(args, -1, display);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lines of a child's output, read as they come.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}
  bool WaitFor(const std::function<bool(const std::string&)>& wanted, std::string* found = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGuardMs);
    for (;;) {
      while (next_ < lines_.size()) {
        const std::string& line = lines_[next_++];
        if (wanted(line)) {
          if (found) *found = line;
          return true;
        }
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char buffer[4096];
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) return false;
      partial_.append(buffer, static_cast<std::size_t>(n));
      std::size_t end;
      while ((end = partial_.find('\n')) != std::string::npos) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
      }
    }
  }
  // Waits until n lines in all start with the prefix.
  bool WaitForCount(const std::string& prefix, int n) {
    Rewind();
    int seen = 0;
    return WaitFor([&](const std::string& l) { return l.compare(0, prefix.size(), prefix) == 0 && ++seen >= n; });
  }
  // Searches from the first line again (for lines whose order against others is not fixed).
  void Rewind() { next_ = 0; }
  std::string Seen() const {
    std::string all;
    for (const std::string& l : lines_)
      if (l.find("MOUSEMOVE") == std::string::npos && l.find("TIMER") == std::string::npos) all += l + "\n";
    return all;
  }
  bool WaitForLine(const std::string& prefix) {
    return WaitFor([&](const std::string& l) { return l.compare(0, prefix.size(), prefix) == 0; });
  }

 private:
  int fd_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string partial_;
};

unsigned long ScreenPixel(Display* d, int x, int y) {
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xFFFFFFFF;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

bool WaitForPixel(Display* d, int x, int y, unsigned long rgb) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGuardMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (ScreenPixel(d, x, y) == rgb) return true;
    usleep(20000);
  }
  return false;
}

class X11Demo : public ::testing::Test {
 protected:
  void TearDown() override {
    if (display_) XCloseDisplay(display_);
    if (demo_ > 0) {
      kill(demo_, SIGTERM);
      waitpid(demo_, nullptr, 0);
    }
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    if (demoOut_ >= 0) close(demoOut_);
  }
  pid_t server_ = -1, demo_ = -1;
  int demoOut_ = -1;
  Display* display_ = nullptr;
};

TEST_F(X11Demo, RealClicksAndTypingArriveAsMessagesAndTheWindowRepaints) {
  const std::string xvfb = FindProgram("Xvfb");
  const std::string xdotool = FindProgram("xdotool");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed: the X11 backend test needs it";
  if (xdotool.empty()) GTEST_SKIP() << "xdotool is not installed: the X11 backend test needs it";
  const std::string demo = DemoPath();
  ASSERT_EQ(access(demo.c_str(), X_OK), 0) << "platform_demo not built at " << demo;

  int numberPipe[2];
  ASSERT_EQ(pipe(numberPipe), 0);
  server_ = Spawn({xvfb, "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                  -1, "");
  close(numberPipe[1]);
  LineReader serverOut(numberPipe[0]);
  std::string number;
  ASSERT_TRUE(serverOut.WaitFor([](const std::string& l) { return !l.empty(); }, &number)) << "Xvfb did not start";
  close(numberPipe[0]);
  const std::string display = ":" + number;
  display_ = XOpenDisplay(display.c_str());
  ASSERT_NE(display_, nullptr);

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  demo_ = Spawn({demo, "--backend", "x11", "--display", display}, out[1], "");
  close(out[1]);
  demoOut_ = out[0];
  LineReader log(demoOut_);
  std::string ready;
  ASSERT_TRUE(log.WaitFor([](const std::string& l) { return l.rfind("ready ", 0) == 0; }, &ready));
  int ox = 0, oy = 0;
  ASSERT_EQ(std::sscanf(ready.c_str(), "ready %d %d", &ox, &oy), 2);
  // The first paint, and the repaint for the expose of the window's mapping.
  ASSERT_TRUE(log.WaitForCount("paint panel1", 2));

  // Panel 1 is at client (10, 10), 100 x 100: red, green after a click.
  const int px = ox + 60, py = oy + 60;
  EXPECT_TRUE(WaitForPixel(display_, px, py, 0xC82828)) << "the first paint reached the screen";

  // Another X window over the panel, then gone: the expose repaints the panel.
  const Window cover = XCreateSimpleWindow(display_, DefaultRootWindow(display_), px - 20, py - 20, 40, 40, 0, 0,
                                           WhitePixel(display_, DefaultScreen(display_)));
  XSetWindowAttributes unmanaged{};
  unmanaged.override_redirect = True;
  XChangeWindowAttributes(display_, cover, CWOverrideRedirect, &unmanaged);
  XMapRaised(display_, cover);
  XSync(display_, False);
  EXPECT_TRUE(WaitForPixel(display_, px, py, 0xFFFFFF)) << "the cover is shown";
  XDestroyWindow(display_, cover);
  XSync(display_, False);
  EXPECT_TRUE(log.WaitForCount("paint panel1", 3)) << "the expose became a WM_PAINT";
  EXPECT_TRUE(WaitForPixel(display_, px, py, 0xC82828)) << "the panel is back on the screen";
  ASSERT_EQ(RunAndWait({xdotool, "mousemove", std::to_string(px), std::to_string(py), "click", "1"}, display), 0);
  EXPECT_TRUE(log.WaitForLine("msg panel1 WM_LBUTTONDOWN 1 3276850")) << "client (50, 50) with MK_LBUTTON";
  EXPECT_TRUE(log.WaitForLine("paint panel1"));
  EXPECT_TRUE(WaitForPixel(display_, px, py, 0x28C828)) << "the repaint reached the screen";
  log.Rewind();  // the release may come before or after the repaint
  EXPECT_TRUE(log.WaitForLine("msg panel1 WM_LBUTTONUP 0 3276850"));

  // Typing into the EDIT at client (10, 130).
  ASSERT_EQ(RunAndWait({xdotool, "mousemove", std::to_string(ox + 30), std::to_string(oy + 140), "click", "1"}, display), 0);
  ASSERT_EQ(RunAndWait({xdotool, "type", "42"}, display), 0);
  EXPECT_TRUE(log.WaitForLine("edit 42"));

  // The close box at the right end of the caption above the client area.
  ASSERT_EQ(RunAndWait({xdotool, "mousemove", std::to_string(ox + 390), std::to_string(oy - 10), "click", "1"}, display), 0);
  EXPECT_TRUE(log.WaitForLine("msg main WM_CLOSE"));
  EXPECT_TRUE(log.WaitForLine("quit 0"));
  int status = -1;
  waitpid(demo_, &status, 0);
  demo_ = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  if (HasFailure()) ADD_FAILURE() << "the demo's log:\n" << log.Seen();
}

}  // namespace

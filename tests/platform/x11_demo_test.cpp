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
#include "tests/support/xvfb/xvfb_server.h"

namespace {

constexpr int kGuardMs = 120000;  // only against hanging; nothing is timed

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

bool WaitForPixel(const trivo_test::XvfbServer& x, int px, int py, std::uint32_t rgb) {
  return trivo_test::WaitUntil([&] { return x.Pixel(px, py) == rgb; });
}

class X11Demo : public ::testing::Test {
 protected:
  void TearDown() override {
    if (demo_ > 0) {
      kill(demo_, SIGTERM);
      waitpid(demo_, nullptr, 0);
    }
    if (demoOut_ >= 0) close(demoOut_);
  }
  trivo_test::XvfbServer x_;  // ends after the demo
  pid_t demo_ = -1;
  int demoOut_ = -1;
};

TEST_F(X11Demo, RealClicksAndTypingArriveAsMessagesAndTheWindowRepaints) {
  ASSERT_TRUE(trivo_test::XvfbServer::ToolsInstalled())
      << "needs Xvfb and xdotool (tools/setup-debian.sh installs them)";
  const std::string demo = DemoPath();
  ASSERT_EQ(access(demo.c_str(), X_OK), 0) << "platform_demo not built at " << demo;
  ASSERT_TRUE(x_.ready()) << "Xvfb did not start";
  const std::string display = x_.name();
  Display* const display_ = x_.connection();

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  demo_ = trivo_test::SpawnProgram({demo, "--backend", "x11", "--display", display}, "", out[1]);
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
  EXPECT_TRUE(WaitForPixel(x_, px, py, 0xC82828)) << "the first paint reached the screen";

  // Another X window over the panel, then gone: the expose repaints the panel.
  const Window cover = XCreateSimpleWindow(display_, DefaultRootWindow(display_), px - 20, py - 20, 40, 40, 0, 0,
                                           WhitePixel(display_, DefaultScreen(display_)));
  XSetWindowAttributes unmanaged{};
  unmanaged.override_redirect = True;
  XChangeWindowAttributes(display_, cover, CWOverrideRedirect, &unmanaged);
  XMapRaised(display_, cover);
  XSync(display_, False);
  EXPECT_TRUE(WaitForPixel(x_, px, py, 0xFFFFFF)) << "the cover is shown";
  XDestroyWindow(display_, cover);
  XSync(display_, False);
  EXPECT_TRUE(log.WaitForCount("paint panel1", 3)) << "the expose became a WM_PAINT";
  EXPECT_TRUE(WaitForPixel(x_, px, py, 0xC82828)) << "the panel is back on the screen";
  ASSERT_EQ(x_.Xdotool({"mousemove", std::to_string(px), std::to_string(py), "click", "1"}), 0);
  EXPECT_TRUE(log.WaitForLine("msg panel1 WM_LBUTTONDOWN 1 3276850")) << "client (50, 50) with MK_LBUTTON";
  EXPECT_TRUE(log.WaitForLine("paint panel1"));
  EXPECT_TRUE(WaitForPixel(x_, px, py, 0x28C828)) << "the repaint reached the screen";
  log.Rewind();  // the release may come before or after the repaint
  EXPECT_TRUE(log.WaitForLine("msg panel1 WM_LBUTTONUP 0 3276850"));

  // Typing into the EDIT at client (10, 130).
  ASSERT_EQ(x_.Xdotool({"mousemove", std::to_string(ox + 30), std::to_string(oy + 140), "click", "1"}), 0);
  ASSERT_EQ(x_.Xdotool({"type", "42"}), 0);
  EXPECT_TRUE(log.WaitForLine("edit 42"));

  // The close box at the right end of the caption above the client area.
  ASSERT_EQ(x_.Xdotool({"mousemove", std::to_string(ox + 390), std::to_string(oy - 10), "click", "1"}), 0);
  EXPECT_TRUE(log.WaitForLine("msg main WM_CLOSE"));
  EXPECT_TRUE(log.WaitForLine("quit 0"));
  int status = -1;
  waitpid(demo_, &status, 0);
  demo_ = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  if (HasFailure()) ADD_FAILURE() << "the demo's log:\n" << log.Seen();
}

}  // namespace

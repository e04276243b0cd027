// orvane editor: without a display it fails with one line; on a real X
// display (an Xvfb of the test's own) it shows the editor (the fake's and the
// real effect's), and ends with exit status 0 when the editor's close box is
// clicked with real X input or when SIGINT comes. editor and live write
// --save-state at exit with what the user did in the editor.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/bmp24.h"
#include "support/host_test_support.h"
#include "support/live_test_support.h"
#include "tests/host/fake_effect/fake_editor_protocol.h"

// After GoogleTest: the X headers define macros (None, Bool) that clash with it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace trivo {
namespace {

using testing::ProgramRun;
using testing::RunOrvane;

// Only against hanging: nothing is timed.
constexpr auto kGuard = std::chrono::seconds(20);
constexpr int kCaption = 20;
// Where orvane editor puts the editor on the screen.
constexpr int kEditorX = 80;
constexpr int kEditorY = 60;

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

pid_t Spawn(const std::vector<std::string>& args, const std::string& display, int quiet) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The exit status of pid, or -1 when it has not ended within the guard.
int WaitForExit(pid_t pid) {
  const auto end = std::chrono::steady_clock::now() + kGuard;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

TEST(EditorCommand, WithoutDisplayFailsWithOneLine) {
  const ProgramRun run =
      RunOrvane({"editor", "--plugin", testing::kFakeEditorEffectPath}, {"DISPLAY"});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "orvane: editor: no display (DISPLAY is not set)\n");
  EXPECT_TRUE(run.out.empty());
}

class EditorCommandOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string xvfb = FindProgram("Xvfb");
    xdotool_ = FindProgram("xdotool");
    if (xvfb.empty() || xdotool_.empty()) GTEST_SKIP() << "needs Xvfb and xdotool";
    int numberPipe[2];
    ASSERT_EQ(pipe(numberPipe), 0);
    server_ = Spawn({xvfb, "-displayfd", std::to_string(numberPipe[1]), "-screen", "0",
                     "800x600x24", "-nolisten", "tcp"},
                    "", -1);
    close(numberPipe[1]);
    std::string number;
    pollfd wait = {numberPipe[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 20000) > 0 && read(numberPipe[0], &c, 1) == 1 && c != '\n') number += c;
    close(numberPipe[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    display_ = ":" + number;
    x_ = XOpenDisplay(display_.c_str());
    ASSERT_NE(x_, nullptr);
  }

  void TearDown() override {
    if (orvane_ > 0 && waitpid(orvane_, nullptr, WNOHANG) == 0) {
      kill(orvane_, SIGKILL);
      waitpid(orvane_, nullptr, 0);
    }
    if (x_ != nullptr) XCloseDisplay(x_);
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  void StartEditor(const std::string& plugin, const std::vector<std::string>& more = {},
                   const std::string& command = "editor") {
    std::vector<std::string> args = {testing::kOrvanePath, command, "--plugin", plugin};
    args.insert(args.end(), more.begin(), more.end());
    orvane_ = Spawn(args, display_, -1);
  }

  // Whether a mapped top-level X window of the editor's outer size shows
  // `rgb` at client (x, y), within the guard.
  bool WaitForEditorPixel(int x, int y, std::uint32_t rgb) {
    const auto end = std::chrono::steady_clock::now() + kGuard;
    while (std::chrono::steady_clock::now() < end) {
      XImage* image = XGetImage(x_, DefaultRootWindow(x_), kEditorX + x, kEditorY + kCaption + y,
                                1, 1, AllPlanes, ZPixmap);
      if (image != nullptr) {
        const std::uint32_t pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
        XDestroyImage(image);
        if (pixel == rgb) return true;
      }
      if (waitpid(orvane_, nullptr, WNOHANG) != 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  void Run(const std::vector<std::string>& args) {
    std::vector<std::string> all = {xdotool_};
    all.insert(all.end(), args.begin(), args.end());
    ASSERT_EQ(WaitForExit(Spawn(all, display_, -1)), 0) << args.front();
  }

  std::string xdotool_;
  std::string display_;
  Display* x_ = nullptr;
  pid_t server_ = -1;
  pid_t orvane_ = -1;
};

TEST_F(EditorCommandOnX, ClosingTheEditorEndsTheCommand) {
  StartEditor(testing::kFakeEditorEffectPath);
  ASSERT_TRUE(WaitForEditorPixel(10, 10, fake_editor::kBackgroundRgb)) << "the editor is shown";
  // The close box sits at the right end of the caption.
  Run({"mousemove", std::to_string(kEditorX + fake_editor::kClientWidth - 10),
       std::to_string(kEditorY + kCaption / 2), "click", "1"});
  EXPECT_EQ(WaitForExit(orvane_), 0);
}

TEST_F(EditorCommandOnX, InterruptEndsTheCommand) {
  StartEditor(testing::kFakeEditorEffectPath);
  ASSERT_TRUE(WaitForEditorPixel(10, 10, fake_editor::kBackgroundRgb)) << "the editor is shown";
  // The analyser's timer runs on the real clock while the effect is started:
  // its bar grows.
  EXPECT_TRUE(WaitForEditorPixel(2, fake_editor::kTickBarTop + 2, fake_editor::kTickBarRgb));
  kill(orvane_, SIGINT);
  EXPECT_EQ(WaitForExit(orvane_), 0);
}

TEST_F(EditorCommandOnX, RealEditorShowsItsBackgroundAndClosesWithItsCloseBox) {
  if (!testing::FileExists(testing::kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so not built";
  const testing::Bmp24 background(testing::kEditorBackgroundBmp);
  ASSERT_EQ(background.width(), 513);
  StartEditor(testing::kRealEffectPath);
  ASSERT_TRUE(WaitForEditorPixel(3, 100, background.At(3, 100))) << "the editor is shown";
  EXPECT_TRUE(WaitForEditorPixel(507, 100, background.At(507, 100)));
  Run({"mousemove", std::to_string(kEditorX + 513 - 10), std::to_string(kEditorY + kCaption / 2),
       "click", "1"});
  EXPECT_EQ(WaitForExit(orvane_), 0) << "closing only hides the editor, which ends the command";
}

// The real editor's band 1 "ON" button (client coordinates) and where the
// stored state keeps the left band 1's `active`: after the display's toggles
// (20 bytes), the preset choice (4), three presets (720) and the delay units
// (16), the band's three doubles and six ints come first.
constexpr int kBandOneOnX = 119;
constexpr int kBandOneOnY = 280;
constexpr std::size_t kLeftBandOneActive = 20 + 4 + 720 + 16 + 3 * 8 + 6 * 4;

// The closing commands write --save-state with the band the user switched
// off, not the state they started with.
TEST_F(EditorCommandOnX, SavedStateAtExitHoldsWhatTheUserDid) {
  if (!testing::FileExists(testing::kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so not built";
  const testing::Bmp24 background(testing::kEditorBackgroundBmp);
  for (const char* command : {"editor", "live"}) {
    SCOPED_TRACE(command);
    std::unique_ptr<testing::JackTestServer> jack;
    if (std::string(command) == "live") jack = std::make_unique<testing::JackTestServer>();
    testing::ScratchDirectory dir;
    StartEditor(testing::kRealEffectPath, {"--save-state", dir.File("state")}, command);
    ASSERT_TRUE(WaitForEditorPixel(3, 100, background.At(3, 100))) << "the editor is shown";
    EXPECT_FALSE(testing::FileExists(dir.File("state"))) << "written before the user worked";
    Run({"mousemove", std::to_string(kEditorX + kBandOneOnX),
         std::to_string(kEditorY + kCaption + kBandOneOnY), "click", "1"});
    // The close box.
    Run({"mousemove", std::to_string(kEditorX + 513 - 10),
         std::to_string(kEditorY + kCaption / 2), "click", "1"});
    EXPECT_EQ(WaitForExit(orvane_), 0);
    orvane_ = -1;
    std::ifstream file(dir.File("state"), std::ios::binary);
    const std::vector<char> state{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    ASSERT_EQ(state.size(), 1224u);
    EXPECT_EQ(state[kLeftBandOneActive], 0) << "band 1 switched off by the click";
  }
}

}  // namespace
}  // namespace trivo

/*
 * Runs orvane against a private X server and judges it only by screen pixels and its exit status.
 * SetUp starts the server, StartEditor launches orvane on that display, and the other helpers turn
 * client coordinates into screen coordinates before they read or click. orvane_ holds the child's
 * process id, which TearDown uses to end a child still running before the server goes away.
 */
#include "editor_on_x.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <utility>

#include "support/host_test_support.h"

namespace trivo::testing {

void EditorOnXTest::SetUp() {
  ASSERT_TRUE(trivo_test::XvfbServer::ToolsInstalled())
      << "needs Xvfb and xdotool (tools/setup-debian.sh installs them)";
  x_ = std::make_unique<trivo_test::XvfbServer>();
  ASSERT_TRUE(x_->ready()) << "Xvfb did not start";
}

void EditorOnXTest::TearDown() {
  // A result of 0 means the child still runs; one that has ended is reaped by this very call, and
  // one reaped earlier gives -1, so no stale process id is killed.
  if (orvane_ > 0 && waitpid(orvane_, nullptr, WNOHANG) == 0) {
    kill(orvane_, SIGKILL);
    waitpid(orvane_, nullptr, 0);
  }
  x_.reset();
}

void EditorOnXTest::StartEditor(const std::string& plugin, const std::vector<std::string>& more,
                                const std::string& command) {
  std::vector<std::string> args = {kOrvanePath, command, "--plugin", plugin};
  args.insert(args.end(), more.begin(), more.end());
  orvane_ = trivo_test::SpawnProgram(args, x_->name());
}

bool EditorOnXTest::WaitForEditorPixel(int x, int y, std::uint32_t rgb) {
  bool ended = false;
  const bool shown = trivo_test::WaitUntil([&] {
    if (x_->Pixel(kEditorX + x, kEditorY + kCaption + y) == rgb) return true;
    // Any nonzero result stops the wait early. It also reaps the child, so its exit status can't
    // be collected afterwards.
    ended = waitpid(orvane_, nullptr, WNOHANG) != 0;
    return ended;
  });
  return shown && !ended;
}

trivo_test::ScreenRegion EditorOnXTest::ClientRegion(int x, int y, int width, int height) const {
  return x_->Region(kEditorX + x, kEditorY + kCaption + y, width, height);
}

bool EditorOnXTest::WaitForClientRegion(int x, int y, const trivo_test::ScreenRegion& wanted) {
  return trivo_test::WaitUntil([&] { return ClientRegion(x, y, wanted.width, wanted.height) == wanted; });
}

bool EditorOnXTest::WaitForClientChange(int x, int y, const trivo_test::ScreenRegion& before) {
  return trivo_test::WaitUntil([&] { return ClientRegion(x, y, before.width, before.height) != before; });
}

bool EditorOnXTest::WaitForSettledClient(int x, int y, int width, int height) {
  constexpr auto kSettled = std::chrono::milliseconds(250);
  trivo_test::ScreenRegion last = ClientRegion(x, y, width, height);
  auto since = std::chrono::steady_clock::now();
  return trivo_test::WaitUntil([&] {
    trivo_test::ScreenRegion now = ClientRegion(x, y, width, height);
    const auto at = std::chrono::steady_clock::now();
    // Any difference restarts the quarter second: a last change seen at 100 ms gives true at 350
    // ms at the earliest.
    if (now != last) {
      last = std::move(now);
      since = at;
      return false;
    }
    return at - since >= kSettled;
  });
}

void EditorOnXTest::Xdotool(const std::vector<std::string>& args) {
  // A failed assertion returns from this helper only; the calling test goes on unless it checks
  // for the failure.
  ASSERT_EQ(x_->Xdotool(args), 0) << "xdotool " << args.front();
}

void EditorOnXTest::ClickClient(int x, int y) {
  // Client (10, 5) is screen (90, 85), as the caption's 20 rows lie above the client area.
  Xdotool({"mousemove", std::to_string(kEditorX + x), std::to_string(kEditorY + kCaption + y), "click",
           "1"});
}

void EditorOnXTest::ClickCloseBox(int width) {
  Xdotool({"mousemove", std::to_string(kEditorX + width - 10), std::to_string(kEditorY + kCaption / 2),
           "click", "1"});
}

int EditorOnXTest::WaitForEditorExit() {
  const int status = trivo_test::WaitForExit(orvane_);
  // On -1 the process id is kept, so TearDown can still end the child.
  if (status != -1) orvane_ = -1;
  return status;
}

}  // namespace trivo::testing

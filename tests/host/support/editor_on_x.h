// orvane editor (or live) on an Xvfb of the test's own, worked with real X
// input through xdotool and read back from the screen: the fixture of the
// tests that use the editor as a user does.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/xvfb/xvfb_server.h"

namespace trivo::testing {

// Where orvane editor puts the editor on the screen, below its caption.
constexpr int kEditorX = 80;
constexpr int kEditorY = 60;
constexpr int kCaption = 20;

class EditorOnXTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts orvane COMMAND --plugin PLUGIN MORE.. on the server.
  void StartEditor(const std::string& plugin, const std::vector<std::string>& more = {},
                   const std::string& command = "editor");
  // Whether the editor's client pixel (x, y) shows rgb within the guard
  // (false at once when orvane ended).
  bool WaitForEditorPixel(int x, int y, std::uint32_t rgb);
  // What the editor's client rectangle shows now.
  trivo_test::ScreenRegion ClientRegion(int x, int y, int width, int height) const;
  // Whether the client rectangle comes to show `wanted` (or, for
  // WaitForClientChange, anything but `before`) within the guard.
  bool WaitForClientRegion(int x, int y, const trivo_test::ScreenRegion& wanted);
  bool WaitForClientChange(int x, int y, const trivo_test::ScreenRegion& before);
  // Whether the client rectangle comes to show the same pixels for a quarter
  // of a second (the editor paints its controls after its background, and a
  // loaded machine may show a frame in between) within the guard.
  bool WaitForSettledClient(int x, int y, int width, int height);
  // xdotool with args; fails the test when it fails.
  void Xdotool(const std::vector<std::string>& args);
  // Moves the pointer to client (x, y) and clicks the left button.
  void ClickClient(int x, int y);
  // Clicks the close box at the right end of the caption (editor width w).
  void ClickCloseBox(int width);
  // orvane's exit status (WaitForExit), and it is no longer running.
  int WaitForEditorExit();

  std::unique_ptr<trivo_test::XvfbServer> x_;
  pid_t orvane_ = -1;
};

}  // namespace trivo::testing

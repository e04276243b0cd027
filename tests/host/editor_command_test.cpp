// orvane editor: without a display it fails with one line; on a real X
// display (an Xvfb of the test's own) it shows the editor (the fake's and the
// real effect's), and ends with exit status 0 when the editor's close box is
// clicked with real X input or when SIGINT comes. editor and live write
// --save-state at exit with what the user did in the editor.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/bmp24.h"
#include "support/editor_on_x.h"
#include "support/host_test_support.h"
#include "support/live_test_support.h"
#include "tests/host/fake_effect/fake_editor_protocol.h"

namespace trivo {
namespace {

using testing::ProgramRun;
using testing::RunOrvane;

TEST(EditorCommand, WithoutDisplayFailsWithOneLine) {
  const ProgramRun run =
      RunOrvane({"editor", "--plugin", testing::kFakeEditorEffectPath}, {"DISPLAY"});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "orvane: editor: no display (DISPLAY is not set)\n");
  EXPECT_TRUE(run.out.empty());
}

class EditorCommandOnX : public testing::EditorOnXTest {};

TEST_F(EditorCommandOnX, ClosingTheEditorEndsTheCommand) {
  StartEditor(testing::kFakeEditorEffectPath);
  ASSERT_TRUE(WaitForEditorPixel(10, 10, fake_editor::kBackgroundRgb)) << "the editor is shown";
  // The close box sits at the right end of the caption.
  ClickCloseBox(fake_editor::kClientWidth);
  EXPECT_EQ(WaitForEditorExit(), 0);
}

TEST_F(EditorCommandOnX, InterruptEndsTheCommand) {
  StartEditor(testing::kFakeEditorEffectPath);
  ASSERT_TRUE(WaitForEditorPixel(10, 10, fake_editor::kBackgroundRgb)) << "the editor is shown";
  // The analyser's timer runs on the real clock while the effect is started:
  // its bar grows.
  EXPECT_TRUE(WaitForEditorPixel(2, fake_editor::kTickBarTop + 2, fake_editor::kTickBarRgb));
  kill(orvane_, SIGINT);
  EXPECT_EQ(WaitForEditorExit(), 0);
}

TEST_F(EditorCommandOnX, RealEditorShowsItsBackgroundAndClosesWithItsCloseBox) {
  if (!testing::FileExists(testing::kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so not built";
  const testing::Bmp24 background(testing::kEditorBackgroundBmp);
  ASSERT_EQ(background.width(), 513);
  StartEditor(testing::kRealEffectPath);
  ASSERT_TRUE(WaitForEditorPixel(3, 100, background.At(3, 100))) << "the editor is shown";
  EXPECT_TRUE(WaitForEditorPixel(507, 100, background.At(507, 100)));
  ClickCloseBox(513);
  EXPECT_EQ(WaitForEditorExit(), 0) << "closing only hides the editor, which ends the command";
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
    ClickClient(kBandOneOnX, kBandOneOnY);
    ClickCloseBox(513);
    EXPECT_EQ(WaitForEditorExit(), 0);
    std::ifstream file(dir.File("state"), std::ios::binary);
    const std::vector<char> state{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    ASSERT_EQ(state.size(), 1224u);
    EXPECT_EQ(state[kLeftBandOneActive], 0) << "band 1 switched off by the click";
  }
}

}  // namespace
}  // namespace trivo

// The editor's and the display's buttons and the knob dot built from the
// library's real skin: every button gets its window, the check buttons'
// checked frame looks different from the unchecked one, the title-bar
// buttons are one frame, the knob dot is found and drawn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "resources/skin_resources.h"
#include "resources/library_module.h"
#include "support/knob_harness.h"
#include "widgets/button.h"
#include "widgets/check_button.h"

namespace trivo {
namespace {

using namespace platform;
using namespace widget_test;

class ButtonSkinTest : public KnobTest {
 protected:
  // The resources are registered under the handle before the library is pointed at it, so a widget
  // created in a test can load its pictures from the start.
  void SetUp() override {
    KnobTest::SetUp();
    RegisterSkinResources(SkinModule());
    SetLibraryModuleHandle(SkinModule());
  }
  // The base fixture is torn down first, so the skin's resources are still registered while it
  // cleans up.
  void TearDown() override {
    KnobTest::TearDown();
    UnregisterSkinResources(SkinModule());
  }
  // The address of a static variable serves as a module handle: it is unique within the process
  // and the same on every call. It is only a key for the resource table, never a real loaded
  // module.
  static HINSTANCE SkinModule() {
    static char anchor;
    return reinterpret_cast<HINSTANCE>(&anchor);
  }

  // The button's client area is cut out of the parent's picture, row by row. Pixels past the
  // parent's right or bottom edge are skipped, so the result can be shorter than the button. Left
  // and top are not checked, so the button must not start at a negative position.
  std::vector<std::uint32_t> Square(HWND button) {
    RECT r{};
    GetClientRect(button, &r);
    POINT origin{0, 0};
    ClientToScreen(button, &origin);
    const std::vector<std::uint32_t> all = ParentPixels();
    std::vector<std::uint32_t> out;
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) {
        const int px = origin.x - kParentX + x;
        const int py = origin.y - kParentY + y;
        // A button reaching past the edge would otherwise read beyond the row or the end of the
        // vector. Two results for the same button still compare pixel by pixel, as both skip the
        // same ones.
        if (px < kParentWidth && py < kParentHeight) out.push_back(all[py * kParentWidth + px]);
      }
    return out;
  }
};

TEST_F(ButtonSkinTest, EveryCheckButtonShowsItsCheckedFrameDifferently) {
  const unsigned bitmaps[] = {103, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119,
                              120, 122, 123, 124, 125, 131, 132, 133, 137, 138, 139};
  for (unsigned id : bitmaps) {
    SCOPED_TRACE(id);
    ChkWnd check(id, Parent(), 2, 2);
    ASSERT_NE(check.window(), nullptr);
    const std::vector<std::uint32_t> unchecked = Square(check.window());
    // No messages are processed before the next comparison, so SetCheck itself has to put the new
    // frame on the screen.
    check.SetCheck(1);
    EXPECT_NE(Square(check.window()), unchecked);
    check.SetCheck(0);
    EXPECT_EQ(Square(check.window()), unchecked);
  }
}

TEST_F(ButtonSkinTest, PushButtonsOfTheEditorHaveTheirWindows) {
  struct PushCase {
    unsigned id;
    int frames;
  };
  // The second number is the frame count passed to BtnWnd. It also decides the expectation below:
  // with 2 a press must change the picture, with 1 it must not.
  const PushCase cases[] = {{135, 2}, {136, 2}, {140, 1}, {141, 1}};
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.id);
    BtnWnd button(c.frames, c.id, Parent(), 2, 2);
    ASSERT_NE(button.window(), nullptr);
    const std::vector<std::uint32_t> normal = Square(button.window());
    Press(button.window(), 1, 1);
    if (c.frames == 2)
      EXPECT_NE(Square(button.window()), normal);
    else
      EXPECT_EQ(Square(button.window()), normal);
    Release(button.window(), 1, 1);
    EXPECT_EQ(Square(button.window()), normal);
    AdvanceClock(1000);
  }
}

TEST_F(ButtonSkinTest, KnobDotComesFromTheSkin) {
  knobs_ = std::make_unique<KnobSet>(Parent());
  ASSERT_TRUE(knobs_->HasPointerImage());
  // This picture is taken before the knob is added, so that any difference afterwards comes from
  // drawing it.
  const std::vector<std::uint32_t> background = ParentPixels();
  AddMasterKnob(8, 40, 30, 0);
  EXPECT_NE(ParentPixels(), background);
  Press(Parent(), 54, 34);  // on the dot, straight above the centre
  EXPECT_TRUE(knobs_->Dragging());
  Release(Parent(), 54, 34);
}

}  // namespace
}  // namespace trivo

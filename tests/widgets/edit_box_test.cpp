// Edit boxes: the in-place edit control opened by a click, commits on Enter
// or on losing the focus with the typed number clamped, wheel steps, the
// value read back, and the class shared with the text lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/drawing_parent.h"
#include "widgets/edit_box.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using widget_test::ParentWindowTest;
using widget_test::Received;

// Drives edit boxes with injected clicks, keys and wheel turns and reads back what they post to
// the parent window. A click shows the box's child edit control, typing goes to that control, and
// Enter or a loss of focus clamps the number, stores it in the box and posts MSG_EDIT_COMMIT. The
// message carries the address of the stored value, so a box has to be alive when its commits are
// read. Input and posted messages are handled only when the queue is pumped, and the log is
// cleared before the step under test.
class EditBoxTest : public ParentWindowTest {
 protected:
  void SetUp() override {
    ParentWindowTest::SetUp();
    UseModule();
  }

  // The limits are public fields set after construction. Each test starts with the box showing
  // "12" and its pending messages handled.
  std::unique_ptr<EditBox> Box(double maximum = 65536) {
    auto box = std::make_unique<EditBox>(0xFFFFFFFF, parent_, 83, 262, 101, 272);
    box->maximum = maximum;
    box->SetText(true, "%d", 12);
    ProcessPendingMessages();
    return box;
  }

  static void Type(const char* text) {
    // Characters are queued for whichever window has the focus, so the edit control must be open
    // first.
    for (const char* c = text; *c; ++c) InjectChar(*c);
    ProcessPendingMessages();
  }

  static std::string EditText(HWND edit) {
    char text[64] = {};
    GetWindowTextA(edit, text, sizeof text);
    return text;
  }

  // The commits posted so far, with the value each pointed at when read.
  std::vector<double> Commits() {
    // wParam is a pointer, read now and not when the message was posted: two commits of one box
    // would both show its latest value.
    std::vector<double> out;
    for (const Received& r : LogOf(MSG_EDIT_COMMIT)) out.push_back(*reinterpret_cast<const double*>(r.wParam));
    return out;
  }
};

TEST_F(EditBoxTest, ClickOpensTheEditControlWithTheShownTextSelected) {
  auto box = Box();
  ASSERT_NE(box->edit_control(), nullptr);
  EXPECT_FALSE(IsWindowVisible(box->edit_control()));
  Click(box->window(), 5, 5);
  EXPECT_TRUE(IsWindowVisible(box->edit_control()));
  EXPECT_EQ(GetFocus(), box->edit_control());
  EXPECT_EQ(EditText(box->edit_control()), "12");
  // Opening the editor uses up the click; the parent is not told of it.
  EXPECT_TRUE(LogOf(MSG_CLICKED).empty());
  // All selected: typing replaces it.
  Type("34");
  // "34" and not "1234" or "3412", because the first character replaced the selection.
  EXPECT_EQ(EditText(box->edit_control()), "34");
  EXPECT_TRUE(LogOf(MSG_EDIT_COMMIT).empty());
}

TEST_F(EditBoxTest, CommitClampsTheTypedNumberWhetherByEnterOrByLosingTheFocus) {
  struct Case {
    const char* what;
    const char* typed;
    bool by_enter;
    double minimum;
    double committed;
    const char* shown;
  };
  // Clamping acts on the stored number, formatting only on the text: 250.4 is committed unchanged
  // but shown as "250". "abc" reads as 0 and is then raised to the minimum of 5.
  const Case cases[] = {
      {"above the maximum, Enter", "5000", true, 0, 1000, "1000"},
      {"above the maximum, click elsewhere", "5000", false, 0, 1000, "1000"},
      {"inside the range", "250.4", true, 0, 250.4, "250"},
      {"below the minimum", "-7", false, 0, 0, "0"},
      {"not a number reads as 0", "abc", true, 5, 5, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = Box(1000);
    box->minimum = c.minimum;
    // A second window to click on, so that the edit control loses the focus without any key.
    TextLineWndGDIP elsewhere(parent_, 0, 0, 200, 262, 240, 272, 0, "", 0, 0xFFFFFFFF);
    Click(box->window(), 5, 5);
    Type(c.typed);
    Log().clear();
    if (c.by_enter) {
      Key(VK_RETURN, true);
      Key(VK_RETURN, false);
    } else {
      Click(elsewhere.window(), 5, 5);
    }
    const std::vector<double> commits = Commits();
    // Enter also hides the control and moves the focus back to the box, yet that must not commit a
    // second time.
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_DOUBLE_EQ(commits[0], c.committed);
    const std::vector<Received> posted = LogOf(MSG_EDIT_COMMIT);
    EXPECT_EQ(posted[0].wParam, reinterpret_cast<WPARAM>(box->value_address()));
    EXPECT_EQ(posted[0].lParam, reinterpret_cast<LPARAM>(box->window()));
    EXPECT_STREQ(box->text(), c.shown);
    EXPECT_FALSE(IsWindowVisible(box->edit_control()));
    if (c.by_enter) {
      EXPECT_EQ(GetFocus(), box->window());
    }
    // The window class accepts double clicks, so a second passes on the clock to keep the next
    // case's click from pairing with this one.
    AdvanceClock(1000);
  }
}

TEST_F(EditBoxTest, EscapeAndOtherKeysLeaveTheEditControlOpen) {
  auto box = Box();
  Click(box->window(), 5, 5);
  Type("77");
  for (int key : {VK_ESCAPE, VK_LEFT, VK_TAB}) {
    Key(key, true);
    Key(key, false);
  }
  EXPECT_TRUE(IsWindowVisible(box->edit_control()));
  EXPECT_TRUE(LogOf(MSG_EDIT_COMMIT).empty());
  // While the control is open Value follows the typed text, although nothing has been committed
  // and the box was last set to 12.
  EXPECT_DOUBLE_EQ(box->Value(), 77);  // read from the open control
}

TEST_F(EditBoxTest, BoxThatIsNotEditableIgnoresClicks) {
  auto box = Box();
  box->editable = 0;
  Click(box->window(), 5, 5);
  EXPECT_FALSE(IsWindowVisible(box->edit_control()));
  EXPECT_TRUE(LogOf(MSG_CLICKED).empty());
  EXPECT_TRUE(LogOf(MSG_EDIT_COMMIT).empty());
}

TEST_F(EditBoxTest, WheelStepsFromTheNumberSeenWithinTheRange) {
  struct Case {
    const char* what;
    const char* in_edit;  // null: never edited, the box shows "12"
    double step;
    int delta;
    double stepped;
  };
  // The step is multiplied by the notches, one per 120 of delta. For -360 and step 5 that is 12 -
  // 15 = -3, raised to 0; 65535 + 10 is lowered to 65536.
  const Case cases[] = {
      {"a closed box steps up from the number it shows", nullptr, 1, 120, 13},
      {"and down from it", nullptr, 1, -120, 11},
      {"down stops at the minimum", nullptr, 5, -360, 0},
      {"after an edit", "40", 5, 120, 45},
      {"two notches down from an edit", "40", 5, -240, 30},
      {"up stops at the maximum", "65535", 10, 120, 65536},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = Box();
    box->step = c.step;
    if (c.in_edit) {
      Click(box->window(), 5, 5);
      Type(c.in_edit);
      Key(VK_RETURN, true);
      Key(VK_RETURN, false);
    } else {
      // The box itself gets the focus, so the edit control stays closed and has never been opened.
      SetFocus(box->window());
    }
    Log().clear();
    // The pointer is put over the box before the wheel turns, and the log is emptied again so that
    // only the wheel's messages count.
    MoveTo(box->window(), 4, 4);
    Log().clear();
    Wheel(c.delta);
    const std::vector<double> commits = Commits();
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_DOUBLE_EQ(commits[0], c.stepped);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.0f", c.stepped);
    // The stepped number goes into the hidden edit control as well as into the posted value.
    EXPECT_EQ(EditText(box->edit_control()), expected);
    // What the box shows is left to the owner.
    EXPECT_STREQ(box->text(), c.in_edit ? c.in_edit : "12");
    AdvanceClock(1000);
  }
}

TEST_F(EditBoxTest, ValueReadsTheShownTextWhileTheControlIsClosed) {
  auto box = Box();
  EXPECT_DOUBLE_EQ(box->Value(), 12);
  box->SetText(true, "%d", 480);
  EXPECT_DOUBLE_EQ(box->Value(), 480);
  // Read after Value(), the stored number matches the text set last, 480, with no edit or commit
  // in between.
  EXPECT_DOUBLE_EQ(*box->value_address(), 480);
}

TEST_F(EditBoxTest, EditKeysReachTheBoxAsCommandsBeforeTheControl) {
  auto box = Box();
  HWND edit = box->edit_control();
  // The control must carry this window property as soon as the box exists, before any click.
  EXPECT_NE(GetPropA(edit, "AN_WP"), nullptr);
  Click(box->window(), 5, 5);
  // Enter sent straight to the control commits through the box's command.
  SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0x1C0001);
  ProcessPendingMessages();
  EXPECT_EQ(Commits().size(), 1u);
}

TEST_F(EditBoxTest, TextLinesAndEditBoxesShareOneCountedClass) {
  WNDCLASSEXA info{};
  info.cbSize = sizeof(info);
  EXPECT_FALSE(GetClassInfoExA(nullptr, TextLineWndGDIP::kClassName, &info));
  auto line = std::make_unique<TextLineWndGDIP>(parent_, 0, 0, 0, 0, 20, 10, 0, "", 0, 0xFFFFFFFF);
  ASSERT_TRUE(GetClassInfoExA(nullptr, TextLineWndGDIP::kClassName, &info));
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
  auto box = Box();
  ASSERT_NE(box->window(), nullptr);
  // One line and one box: both kinds raise the same count, and the class lasts until it falls to
  // zero.
  EXPECT_EQ(TextLineWndGDIP::LiveCount(), 2);
  line.reset();
  EXPECT_TRUE(GetClassInfoExA(nullptr, TextLineWndGDIP::kClassName, &info));
  // The handle is copied first because the box can no longer be asked for it once destroyed.
  const HWND edit = box->edit_control();
  box.reset();
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_FALSE(GetClassInfoExA(nullptr, TextLineWndGDIP::kClassName, &info));
  EXPECT_EQ(TextLineWndGDIP::LiveCount(), 0);
}

}  // namespace
}  // namespace trivo

// The drop-down list: where it hangs, how the highlight moves with the
// pointer, the arrow keys and the wheel, and what it posts to its parent.
#include <memory>

#include "support/list_box_probe.h"
#include "widgets/widget_messages.h"

namespace trivo::widget_test::base {
namespace {

using namespace platform;

class ListBoxTest : public BaseWidgetTest {
 protected:
  // A prototype list of band 1 with short row texts that stay clear of the
  // sample points at the right edge.
  std::unique_ptr<KVListBox> MakeOpen(int rows = 3) {
    auto list = std::make_unique<KVListBox>(18, rows, Parent(), 80);
    const char* texts[] = {"one", "two", "six", "ten", "red", "sky"};
    // The texts repeat after six rows, so any row count can be filled.
    for (int r = 0; r < rows; ++r) list->SetCellText(r, texts[r % 6]);
    OpenList(*list);
    // Opening and filling may leave messages behind. Tests start from an empty record and count
    // just what they cause.
    ClearReceived();
    return list;
  }
  // The lParam expected in a list's notifications: its window handle, by which the parent can tell
  // several lists apart.
  static LPARAM Of(const KVListBox& list) { return reinterpret_cast<LPARAM>(list.window()); }
};

struct GeometryCase {
  const char* name;
  int x, rows, width;
};

const GeometryCase kGeometry[] = {
    {"prototype_list", 18, 3, 80},
    {"slope_list", 434, 4, 60},
    {"butterworth_rows", 186, 6, 60},
};

class ListBoxGeometryTest : public ListBoxTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(ListBoxGeometryTest, HangsHiddenFromY272WithFourteenPixelsARow) {
  const GeometryCase& c = GetParam();
  KVListBox list(c.x, c.rows, Parent(), c.width);
  ASSERT_NE(list.window(), nullptr);
  EXPECT_FALSE(IsWindowVisible(list.window()));
  RECT client{}, outer{};
  GetClientRect(list.window(), &client);
  EXPECT_EQ(client.right, c.width);
  // Height follows from the rows: 3 give 42 pixels, 4 give 56 and 6 give 84. The client area
  // equals the rows exactly, with nothing added for a border.
  EXPECT_EQ(client.bottom, 14 * c.rows);
  GetWindowRect(list.window(), &outer);
  // The position is given in the parent's client coordinates, while GetWindowRect answers in
  // screen coordinates, so the expected corner is converted first.
  POINT origin{c.x, 272};
  ClientToScreen(Parent(), &origin);
  EXPECT_EQ(outer.left, origin.x);
  EXPECT_EQ(outer.top, origin.y);
  EXPECT_EQ(list.row_count(), c.rows);
  EXPECT_EQ(list.ColumnWidth(0), c.width);
  // -1 stands for no highlighted row, here and in the step and Enter cases below.
  EXPECT_EQ(list.highlighted_row(), -1);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListBoxGeometryTest, ::testing::ValuesIn(kGeometry),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBoxTest, ThreeRowListIsFortyTwoPixelsHigh) {
  KVListBox list(142, 3, Parent(), 80);
  RECT client{};
  GetClientRect(list.window(), &client);
  EXPECT_EQ(client.bottom, 42);
}

TEST_F(ListBoxTest, OpenListWithoutHighlightIsWhiteWithDarkText) {
  auto list = MakeOpen();
  const ClientImage shown = Capture(list->window());
  EXPECT_TRUE(HighlightedRows(list->window(), 3, 80).empty());
  const RECT ink = InkBounds(shown);
  EXPECT_GE(ink.left, 2) << "text starts two pixels into its cell";
  EXPECT_LE(ink.left, 5);
  EXPECT_LT(ink.right, 40) << "short texts";
  // The sample starts at x = 45, to the right of the short texts, so each pixel there must be
  // plain white. A highlight bar in any row would fail here.
  for (int y = 0; y < shown.height; ++y)
    for (int x = 45; x < shown.width; ++x) ASSERT_EQ(shown.at(x, y), kWhiteRgb) << x << ", " << y;
}

enum class Input { kUp, kDown, kWheelUp, kWheelDown, kWheelZero };

// A starting row, the inputs applied to it in order, and the row that must be highlighted at the
// end.
struct StepCase {
  const char* name;
  int start;  // -1: nothing highlighted
  std::vector<Input> inputs;
  int expected;
};

// All cases use a list of three rows, 0 to 2. Up goes from 0, or from no row, to 2; down goes from
// 2, or from no row, to 0. A wheel message with delta 0 counts as a move down, so it takes row 1
// to row 2.
const StepCase kSteps[] = {
    {"up_from_none_is_the_last_row", -1, {Input::kUp}, 2},
    {"down_from_none_is_the_first_row", -1, {Input::kDown}, 0},
    {"down_on_the_last_row_wraps_to_the_first", 2, {Input::kDown}, 0},
    {"up_on_the_first_row_wraps_to_the_last", 0, {Input::kUp}, 2},
    {"two_downs", -1, {Input::kDown, Input::kDown}, 1},
    {"down_then_up", 1, {Input::kDown, Input::kUp}, 1},
    {"wheel_away_moves_down", 0, {Input::kWheelDown}, 1},
    {"wheel_towards_moves_up", 0, {Input::kWheelUp}, 2},
    {"wheel_without_delta_moves_down", 1, {Input::kWheelZero}, 2},
};

class ListBoxStepTest : public ListBoxTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ListBoxStepTest, HighlightMovesAndWraps) {
  const StepCase& c = GetParam();
  auto list = MakeOpen();
  if (c.start >= 0) {
    // Both calls are made so that the stored row and the picture agree before the first input.
    // With start -1 neither is needed, as a newly opened list has no highlight.
    list->set_highlighted_row(c.start);
    list->HighlightRow(c.start);
  }
  for (Input input : c.inputs) {
    switch (input) {
      case Input::kUp: Key(VK_UP, true), Key(VK_UP, false); break;
      case Input::kDown: Key(VK_DOWN, true), Key(VK_DOWN, false); break;
      case Input::kWheelUp: Wheel(WHEEL_DELTA); break;
      case Input::kWheelDown: Wheel(-WHEEL_DELTA); break;
      // Sent straight to the window, with both the key flags and the delta at 0.
      case Input::kWheelZero: SendMessageA(list->window(), WM_MOUSEWHEEL, 0, 0); break;
    }
  }
  EXPECT_EQ(list->highlighted_row(), c.expected);
  // The picture is checked as well as the stored row. Exactly one bar may remain, so the row that
  // was left must be painted plain again.
  EXPECT_EQ(HighlightedRows(list->window(), 3, 80), std::vector<int>{c.expected});
  // Moving the highlight alone must not choose a row or close the list.
  EXPECT_TRUE(ReceivedOf(MSG_LIST_CHOSEN).empty());
  EXPECT_TRUE(IsWindowVisible(list->window()));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ListBoxStepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

struct PointerCase {
  const char* name;
  int y;
  int row;
};

// A row is y / 14 rounded down: 13 is still row 0, 14 begins row 1, and 41 is the last pixel of
// row 2.
const PointerCase kPointer[] = {{"top_of_row_0", 0, 0}, {"bottom_of_row_0", 13, 0}, {"top_of_row_1", 14, 1},
                                {"bottom_of_row_2", 41, 2}};

class ListBoxPointerTest : public ListBoxTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(ListBoxPointerTest, PointerHighlightsTheRowUnderIt) {
  auto list = MakeOpen();
  MoveTo(list->window(), 30, GetParam().y);
  EXPECT_EQ(list->highlighted_row(), GetParam().row);
  EXPECT_EQ(HighlightedRows(list->window(), 3, 80), std::vector<int>{GetParam().row});
}

INSTANTIATE_TEST_SUITE_P(Points, ListBoxPointerTest, ::testing::ValuesIn(kPointer),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBoxTest, ClickChoosesTheRowUnderThePointerAndTheListStaysOpen) {
  auto list = MakeOpen();
  // y = 20 falls in row 1, which covers 14 to 27.
  Click(list->window(), 30, 20);
  const auto chosen = ReceivedOf(MSG_LIST_CHOSEN);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(static_cast<int>(chosen[0].wParam), 1);
  EXPECT_EQ(chosen[0].lParam, Of(*list));
  EXPECT_TRUE(IsWindowVisible(list->window()));
  EXPECT_TRUE(ReceivedOf(MSG_LIST_CLOSED).empty());
}

TEST_F(ListBoxTest, DoubleClickChoosesOnce) {
  auto list = MakeOpen();
  Click(list->window(), 30, 33);
  Click(list->window(), 30, 33);  // arrives as a double click
  const auto chosen = ReceivedOf(MSG_LIST_CHOSEN);
  // Row 2 is reported for the first press. The double click that follows must not report it a
  // second time.
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(static_cast<int>(chosen[0].wParam), 2);
}

struct EnterCase {
  const char* name;
  int highlighted;
};

const EnterCase kEnter[] = {{"nothing_highlighted", -1}, {"second_row", 1}};

class ListBoxEnterTest : public ListBoxTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(ListBoxEnterTest, EnterChoosesTheHighlightedRowAndLeavesTheListOpen) {
  auto list = MakeOpen();
  // Sets the stored row without painting it, which is enough here because Enter reports the stored
  // row.
  list->set_highlighted_row(GetParam().highlighted);
  Key(VK_RETURN, true);
  Key(VK_RETURN, false);
  const auto chosen = ReceivedOf(MSG_LIST_CHOSEN);
  ASSERT_EQ(chosen.size(), 1u);
  // wParam is unsigned, so a -1 arrives as a very large number. The cast to int turns it back into
  // -1.
  EXPECT_EQ(static_cast<int>(chosen[0].wParam), GetParam().highlighted);
  EXPECT_EQ(chosen[0].lParam, Of(*list));
  EXPECT_TRUE(IsWindowVisible(list->window()));
}

INSTANTIATE_TEST_SUITE_P(Rows, ListBoxEnterTest, ::testing::ValuesIn(kEnter),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBoxTest, EscapeClosesOnceAndHides) {
  auto list = MakeOpen();
  Key(VK_ESCAPE, true);
  Key(VK_ESCAPE, false);
  EXPECT_FALSE(IsWindowVisible(list->window()));
  SetFocus(Parent());  // losing the focus while hidden says nothing more
  Pump();
  const auto closed = ReceivedOf(MSG_LIST_CLOSED);
  // Escape and the loss of focus can each close the list. The parent must still hear of it once,
  // with no second message for the window already hidden.
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].wParam, 0u);
  EXPECT_EQ(closed[0].lParam, Of(*list));
  EXPECT_TRUE(ReceivedOf(MSG_LIST_CHOSEN).empty());
}

TEST_F(ListBoxTest, LosingTheFocusWhileOpenClosesTheList) {
  auto list = MakeOpen();
  // The open list holds the keyboard focus, so giving it to the parent takes it from the list.
  SetFocus(Parent());
  Pump();
  EXPECT_FALSE(IsWindowVisible(list->window()));
  EXPECT_EQ(ReceivedOf(MSG_LIST_CLOSED).size(), 1u);
}

TEST_F(ListBoxTest, ShiftIsReportedBothWays) {
  auto list = MakeOpen();
  Key(VK_SHIFT, true);
  Key(VK_SHIFT, false);
  const auto down = ReceivedOf(MSG_SHIFT_DOWN);
  const auto up = ReceivedOf(MSG_SHIFT_UP);
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(down[0].lParam, Of(*list));
  EXPECT_EQ(up[0].lParam, Of(*list));
  EXPECT_EQ(up[0].wParam, 0u);
}

TEST_F(ListBoxTest, NotificationsArePosted) {
  auto list = MakeOpen();
  // SendMessageA returns after the list has handled the key. A notification that was sent would be
  // on record by now; a posted one still waits in the parent's queue. Enter goes first because it
  // leaves the list open for Escape to close.
  SendMessageA(list->window(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(list->window(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(ReceivedOf(MSG_LIST_CHOSEN).empty());
  EXPECT_EQ(QueuedFor(Parent(), MSG_LIST_CHOSEN), 1);
  EXPECT_EQ(QueuedFor(Parent(), MSG_LIST_CLOSED), 1);
}

TEST_F(ListBoxTest, HighlightIsKeptWhileHidden) {
  auto list = MakeOpen();
  Key(VK_DOWN, true);
  Key(VK_DOWN, false);
  Key(VK_ESCAPE, true);
  Key(VK_ESCAPE, false);
  EXPECT_FALSE(IsWindowVisible(list->window()));
  // Down from no highlight stored row 0, and hiding the list must not reset it to -1.
  EXPECT_EQ(list->highlighted_row(), 0);
}

TEST_F(ListBoxTest, ResizedListWithMoreRowsPaintsTheNewRows) {
  auto list = std::make_unique<KVListBox>(62, 4, Parent(), 60);
  EXPECT_EQ(list->SetRowCount(6, 0), 6);
  RECT client{};
  GetClientRect(list->window(), &client);
  // SetRowCount changes the number of rows but not the window, which keeps its 4 * 14 = 56 pixels
  // until the MoveWindow below makes it 84.
  EXPECT_EQ(client.bottom, 56) << "the owner resizes the window";
  MoveWindow(list->window(), 62, 272, list->ColumnWidth(0), 14 * 6, TRUE);
  OpenList(*list);
  // Row 5 covers y 70 to 83, below the old height of 56, so the bar shows up only if painting
  // reaches the enlarged part.
  list->HighlightRow(5);
  EXPECT_EQ(HighlightedRows(list->window(), 6, 60), std::vector<int>{5});
  // Going back to row 0 must also wipe the bar from row 5, one of the rows added later.
  list->HighlightRow(0);
  EXPECT_EQ(HighlightedRows(list->window(), 6, 60), std::vector<int>{0});
}

}  // namespace
}  // namespace trivo::widget_test::base

// The grid window: its class, rows and columns, cell texts, and what it
// draws (white cells, the highlight over every column, text two pixels in,
// long text shortened at a word boundary).
#include <memory>
#include <string>
#include <vector>

#include "support/list_box_probe.h"
#include "widgets/grid_window.h"

namespace trivo::widget_test::base {
namespace {

using namespace platform;

// Builds grids and list boxes on a parent window and checks them through the Win32 class table,
// returned counts and captured client pixels. Texts are set per row, painted, then captured and
// either probed at single points or compared whole. For the shortened text the expected picture is
// made separately with plain GDI calls, so the grid is not checked against itself. Geometry recurs
// throughout: rows are 14 pixels high and a column is 80 pixels wide with a grid line after it.
bool GridClassRegistered(WNDCLASSEXA* out = nullptr) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  const bool found = GetClassInfoExA(nullptr, GridWindow::kClassName, &wc) != FALSE;
  if (out) *out = wc;
  return found;
}

class GridWindowTest : public BaseWidgetTest {};

TEST_F(GridWindowTest, FirstGridRegistersTheClassAndTheLastUnregistersIt) {
  ASSERT_FALSE(GridClassRegistered());
  auto first = std::make_unique<GridWindow>(Parent(), 0, 0, 80, 28, 2);
  WNDCLASSEXA wc{};
  ASSERT_TRUE(GridClassRegistered(&wc));
  EXPECT_EQ(wc.style, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  EXPECT_EQ(wc.lpfnWndProc, &GridWindow::WindowProc);
  EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(wc.hIcon, nullptr);
  // With no class brush the system erases nothing, so all the white seen in the captures has to be
  // painted by the grid.
  EXPECT_EQ(wc.hbrBackground, nullptr);
  auto list = std::make_unique<KVListBox>(18, 3, Parent(), 80);
  ASSERT_NE(list->window(), nullptr);
  // The list box uses the same class, so the class has to outlive the grid that registered it.
  first.reset();
  EXPECT_TRUE(GridClassRegistered());
  list.reset();
  EXPECT_FALSE(GridClassRegistered());
}

TEST_F(GridWindowTest, NewGridIsAVisibleChildWithOneColumnOfEightyPixels) {
  GridWindow grid(Parent(), 10, 20, 210, 62, 3);
  ASSERT_NE(grid.window(), nullptr);
  EXPECT_TRUE(IsWindowVisible(grid.window()));
  // A window procedure receives only a handle; the object's address in the user data leads from
  // there to the grid.
  EXPECT_EQ(GetWindowLongPtr(grid.window(), GWL_USERDATA), reinterpret_cast<LONG_PTR>(&grid));
  EXPECT_EQ(grid.row_count(), 3);
  EXPECT_EQ(grid.column_count(), 1);
  EXPECT_EQ(grid.ColumnWidth(0), 80);
  const ClientImage shown = Capture(grid.window());
  // The constructor takes edges, not sizes: 210 - 10 is 200 wide and 62 - 20 is 42 high, three
  // rows of 14.
  ASSERT_EQ(shown.width, 200);
  ASSERT_EQ(shown.height, 42);
  // The grid lines are white too, so an empty grid is one even colour.
  EXPECT_EQ(PixelDifference(shown.pixels, std::vector<std::uint32_t>(200 * 42, kWhiteRgb), 200), "");
}

struct TextCase {
  const char* name;
  int row;
  std::size_t length;
  int copied;
};

// The grid has rows 0 to 2, so 3 and -1 are just outside it. A result of 0 can mean an empty text
// or a missing row. 2000 characters are cut to 1023, not refused.
const TextCase kTexts[] = {
    {"short", 1, 5, 5},
    {"empty", 0, 0, 0},
    {"longest_kept_whole", 2, 1023, 1023},
    {"longer_is_cut", 2, 2000, 1023},
    {"no_such_row", 3, 5, 0},
    {"negative_row", -1, 5, 0},
};

class GridTextTest : public GridWindowTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(GridTextTest, SetCellTextCopiesAtMost1023Characters) {
  GridWindow grid(Parent(), 0, 0, 80, 42, 3);
  const std::string text(GetParam().length, 'w');
  EXPECT_EQ(grid.SetCellText(GetParam().row, text.c_str()), GetParam().copied);
}

// The case names become part of the test names, which allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, GridTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridWindowTest, RemovingRowsRemovesTheLastOnes) {
  GridWindow grid(Parent(), 0, 0, 80, 42, 3);
  // The count is the new total, not a change: 3 rows become 1, and later 1 becomes 4.
  EXPECT_EQ(grid.SetRowCount(1, 1), 1);
  // Row 1 has gone, so nothing is copied, while row 0 below still takes its character.
  EXPECT_EQ(grid.SetCellText(1, "x"), 0);
  EXPECT_EQ(grid.SetCellText(0, "x"), 1);
  EXPECT_EQ(grid.SetRowCount(4, 1), 4);
  EXPECT_EQ(grid.SetCellText(3, "abc"), 3) << "new rows are numbered on";
  EXPECT_EQ(grid.SetRowCount(-2, 0), 0) << "never fewer than no rows";
  EXPECT_EQ(grid.row_count(), 0);
  RECT client{};
  GetClientRect(grid.window(), &client);
  // 42 pixels were enough for three rows and stay so with none left; rows do not resize the
  // window.
  EXPECT_EQ(client.bottom, 42) << "the window keeps its size";
}

TEST_F(GridWindowTest, HighlightFillsEveryColumnOfTheRow) {
  KVListBox list(18, 3, Parent(), 80);
  EXPECT_EQ(list.SetColumnCount(2, 0), 2);
  EXPECT_EQ(list.ColumnWidth(1), 80);
  // 170 pixels leave a strip to the right of both columns, needed for the probe at x = 165.
  MoveWindow(list.window(), 18, 272, 170, 42, TRUE);
  OpenList(list);
  list.HighlightRow(1);
  ClientImage shown = Capture(list.window());
  // y = 21 is the middle of row 1, which spans 14 to 28, and y = 7 the middle of row 0. x = 80 is
  // the line between the cells.
  EXPECT_EQ(shown.at(76, 21), kHighlightRgb);
  EXPECT_EQ(shown.at(120, 21), kHighlightRgb) << "the second column's cell";
  EXPECT_EQ(shown.at(165, 21), kWhiteRgb) << "right of the last cell";
  EXPECT_EQ(shown.at(120, 7), kWhiteRgb) << "another row";
  EXPECT_EQ(shown.at(80, 21), kWhiteRgb) << "the grid line between the columns";

  EXPECT_EQ(list.SetColumnCount(1, 1), 1);
  // The highlight is not set again: removing the column must keep it on the first cell and clear
  // the rest.
  shown = Capture(list.window());
  EXPECT_EQ(shown.at(76, 21), kHighlightRgb);
  EXPECT_EQ(shown.at(120, 21), kWhiteRgb) << "the second column is gone";
}

// The longest run of whole words of `text` that, followed by "...", fits
// `width` pixels in the grid's font.
std::string ShortenedAtAWord(const std::string& text, int width) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HFONT font = CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Palatino");
  const HGDIOBJ old = SelectObject(dc, font);
  // Returned as it is when not even the first word fits; the caller rules that out before
  // comparing.
  std::string best = "...";
  // Cuts are tried only at spaces, so the whole text is never a candidate. Candidates grow with
  // each step, which makes the last one that fits the longest.
  for (std::size_t end = text.find(' '); end != std::string::npos; end = text.find(' ', end + 1)) {
    const std::string candidate = text.substr(0, end) + "...";
    SIZE size{};
    // The dots are measured together with the words, as they have to fit into the same width.
    GetTextExtentPoint32A(dc, candidate.c_str(), static_cast<int>(candidate.size()), &size);
    if (size.cx <= width) best = candidate;
  }
  // GDI objects must not be deleted while selected into a device context, so the old font goes
  // back first.
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
  return best;
}

// `text` drawn with DrawText alone onto a white width x height bitmap in the
// grid's font (Palatino, 14 pixels), black, single line, vertically centred
// in the first 80-pixel cell of a 14-pixel row, `indent` pixels in; as 0xRRGGBB.
std::vector<std::uint32_t> TextDrawnByHand(const std::string& text, int width, int height, int indent) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  RECT all{0, 0, width, height};
  // A new bitmap has no defined content, so it is filled before any text is drawn.
  FillRect(dc, &all, white);
  const HFONT font = CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Palatino");
  const HGDIOBJ oldFont = SelectObject(dc, font);
  // An opaque background would paint boxes in the current background colour behind the letters.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // Right and bottom are exclusive. The extra pixel at the bottom matters: centring in 15 rows can
  // place the text differently from centring in 14.
  RECT cell{indent, 0, 81, 15};
  // DT_VCENTER works only together with DT_SINGLELINE.
  DrawTextA(dc, text.c_str(), -1, &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      // A COLORREF holds red in its low byte, while the captures hold it in the high one, so the
      // order is turned before comparing.
      pixels.push_back(RgbOfColorref(c));
    }
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(font);
  DeleteObject(white);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

TEST_F(GridWindowTest, TextLongerThanItsCellEndsInAnEllipsisAtAWordBoundary) {
  const std::string text = "alpha beta gamma delta epsilon zeta";
  // The window is three times as wide as the cell, so text running over would be seen and not cut
  // by the window's edge.
  GridWindow grid(Parent(), 0, 0, 240, 14, 1);
  grid.SetCellText(0, text.c_str());
  grid.Paint(1);
  const ClientImage shown = Capture(grid.window());
  const RECT ink = InkBounds(shown);
  ASSERT_GT(ink.right, ink.left) << "some text is drawn";
  EXPECT_LE(ink.right, 82) << "nothing beyond the 80-pixel cell";

  // The cell drawn by hand, without the grid: the shortened text in black
  // on white, two pixels in from the cell's left edge, centred in the
  // 14-pixel row (cell rectangle 0..81 x 0..15, the grid lines white).
  const std::string expected = ShortenedAtAWord(text, 79);
  // These two checks keep the comparison meaningful: a space in the result proves that at least
  // two words were kept.
  ASSERT_NE(expected, "...");
  ASSERT_NE(expected.find(' '), std::string::npos) << "more than one word fits: " << expected;
  EXPECT_EQ(PixelDifference(shown.pixels, TextDrawnByHand(expected, shown.width, shown.height, 2), shown.width),
            "")
      << "shown as \"" << expected << "\"";
}

TEST_F(GridWindowTest, TextThatFitsIsDrawnWhole) {
  GridWindow grid(Parent(), 0, 0, 240, 14, 1);
  grid.SetCellText(0, "ab cd");
  grid.Paint(1);
  const RECT whole = InkBounds(Capture(grid.window()));
  grid.SetCellText(0, "ab");
  grid.Paint(1);
  const RECT first_word = InkBounds(Capture(grid.window()));
  EXPECT_EQ(whole.left, first_word.left);
  // Equal left edges and a clearly larger right edge show that "cd" is really drawn.
  EXPECT_GT(whole.right, first_word.right + 5);
}

TEST_F(GridWindowTest, ReplacedFontDrawsTheText) {
  GridWindow grid(Parent(), 0, 0, 240, 28, 1);
  grid.SetRowCount(1, 0);
  grid.SetCellText(0, "Hg");
  grid.Paint(1);
  const RECT palatino = InkBounds(Capture(grid.window()));
  grid.SetFont(CreateFontA(8, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           PROOF_QUALITY, DEFAULT_PITCH, "Verdana"));
  grid.Paint(1);
  const RECT small = InkBounds(Capture(grid.window()));
  // With no ink at all the two comparisons below would pass for the wrong reason.
  ASSERT_GT(small.bottom, small.top);
  EXPECT_LT(small.bottom - small.top, palatino.bottom - palatino.top);
  EXPECT_LT(small.right - small.left, palatino.right - palatino.left);
}

TEST_F(GridWindowTest, PointerOverTheGridShowsTheArrowCursor) {
  GridWindow grid(Parent(), 0, 0, 80, 28, 2);
  // The cursor is cleared first, so the arrow can only come from the grid's handling of the move.
  SetCursor(nullptr);
  SendMessageA(grid.window(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace
}  // namespace trivo::widget_test::base

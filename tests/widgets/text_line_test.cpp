// Text lines: where the text is anchored for each alignment, the background
// (bitmap or black), text, font and colour changes seen in composed pixels,
// and the notifications posted for clicks, pointer entry and exit and Shift.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/drawing_parent.h"
#include "widgets/text_line.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using widget_test::ParentWindowTest;
using widget_test::Received;

// Red grows with x and blue with y, so a shifted or flipped bitmap shows. Within 60 x 20 neither
// channel overflows: (49, 19) gives 0xFF513053.
ARGB ReadoutArt(int x, int y) { return 0xFF203040u + (static_cast<ARGB>(x) << 16) + static_cast<ARGB>(y); }

// Columns and rows of the pixels that differ from the background.
struct Ink {
  // The limits start beyond any real pixel, so the first ink pixel replaces them. With a count of
  // 0 they mean nothing.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
  int brightest_red = 0, brightest_green = 0, brightest_blue = 0;
};

// The pixels come row by row, so `width` must be the width of the captured client area or the
// positions are wrong. The comparison is exact: even a faint edge pixel of a glyph counts as ink.
Ink InkOf(const std::vector<std::uint32_t>& pixels, int width, std::uint32_t (*background)(int, int)) {
  Ink ink;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const int x = static_cast<int>(i % static_cast<std::size_t>(width));
    const int y = static_cast<int>(i / static_cast<std::size_t>(width));
    if (pixels[i] == background(x, y)) continue;
    ++ink.count;
    ink.left = std::min(ink.left, x);
    ink.right = std::max(ink.right, x);
    ink.top = std::min(ink.top, y);
    ink.bottom = std::max(ink.bottom, y);
    // No mask is needed for red, because captured pixels have a zero top byte.
    ink.brightest_red = std::max(ink.brightest_red, static_cast<int>(pixels[i] >> 16));
    ink.brightest_green = std::max(ink.brightest_green, static_cast<int>((pixels[i] >> 8) & 0xFF));
    ink.brightest_blue = std::max(ink.brightest_blue, static_cast<int>(pixels[i] & 0xFF));
  }
  return ink;
}

std::uint32_t Black(int, int) { return 0; }
std::uint32_t ReadoutPixel(int x, int y) { return ReadoutArt(x, y) & 0xFFFFFF; }

class TextLineTest : public ParentWindowTest {
 protected:
  void SetUp() override {
    ParentWindowTest::SetUp();
    // The bitmap is added before UseModule, which registers what the module holds at that moment.
    // At 60 x 20 it covers the 50 x 20 window of a default line.
    module_.AddBitmap(142, widget_test::DibBytes(60, 20, ReadoutArt));
    UseModule();
  }

  // The window reaches from (100, 40) to (100 + width, 60) in the parent, and the text anchor lies
  // at y = 2 inside it. The tests pass 50 to InkOf, which fits only the default width.
  std::unique_ptr<TextLineWndGDIP> Line(int text_x, int alignment, const char* text, WORD bitmap = 0,
                                        int width = 50, ARGB colour = 0xFFFFFFFF) {
    auto line = std::make_unique<TextLineWndGDIP>(parent_, text_x, 2, 100, 40, 100 + width, 60, bitmap,
                                                  text, alignment, colour);
    ProcessPendingMessages();
    return line;
  }
};

// The window is 50 pixels wide, so centring on the window would put the text near 25. The case
// with its anchor at 14 tells that apart from centring on the anchor.
TEST_F(TextLineTest, AlignmentPlacesTheTextAgainstItsAnchorNotTheWindow) {
  struct Case {
    const char* what;
    int anchor;
    int alignment;
  };
  const Case cases[] = {
      {"near starts at the anchor", 6, 0},
      {"centre is centred on the anchor", 24, 1},
      {"centre away from the window's middle", 14, 1},
      {"far ends at the anchor", 44, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto line = Line(c.anchor, c.alignment, "8888");
    const Ink ink = InkOf(ShownClient(line->window()), 50, Black);
    ASSERT_GT(ink.count, 10);
    // Measures the side that the alignment ties to the anchor: ink from 10 to 38 is placed at 10,
    // 24 or 38. The tolerance of 2 leaves room for the blank margin around glyphs.
    const double placed = c.alignment == 0   ? ink.left
                          : c.alignment == 1 ? (ink.left + ink.right) / 2.0
                                             : ink.right;
    EXPECT_NEAR(placed, c.anchor, 2.0);
    // The top of the text is at the anchor's y (2); the ink starts a little below.
    EXPECT_GE(ink.top, 2);
    EXPECT_LE(ink.top, 8);
  }
}

TEST_F(TextLineTest, BackgroundIsTheBitmapOrBlack) {
  struct Case {
    WORD bitmap;
    std::uint32_t (*background)(int, int);
  };
  const Case cases[] = {{0, Black}, {142, ReadoutPixel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitmap);
    auto empty = Line(10, 0, "", c.bitmap);
    // An empty text must leave no differing pixel at all, which shows that the ink counted next
    // comes from the text.
    EXPECT_EQ(InkOf(ShownClient(empty->window()), 50, c.background).count, 0);
    auto line = Line(10, 0, "Hz", c.bitmap);
    // The capture holds 50 * 20 = 1000 pixels, so the two single pixels checked below are the
    // bottom right and top left corners.
    const std::vector<std::uint32_t> shown = ShownClient(line->window());
    EXPECT_GT(InkOf(shown, 50, c.background).count, 10);
    // Far from the text the background shows unchanged.
    EXPECT_EQ(shown[19 * 50 + 49], c.background(49, 19));
    EXPECT_EQ(shown[0], c.background(0, 0));
  }
}

TEST_F(TextLineTest, TextColourFontAndTextChangesAreDrawn) {
  auto line = Line(2, 0, "");
  line->SetText(true, "%.1f", -12.5);
  EXPECT_STREQ(line->text(), "-12.5");
  const Ink white = InkOf(ShownClient(line->window()), 50, Black);
  ASSERT_GT(white.count, 10);
  // Only the brightest value is tested, since smoothed glyph edges are darker than the text
  // colour.
  EXPECT_GT(white.brightest_green, 0xC0);

  line->SetTextColour(0xFFFF0000);
  const Ink red = InkOf(ShownClient(line->window()), 50, Black);
  EXPECT_GT(red.brightest_red, 0xC0);
  // On black, even the smoothed edges of pure red text have no green or blue, so exactly 0 is
  // expected.
  EXPECT_EQ(red.brightest_green, 0);
  EXPECT_EQ(red.brightest_blue, 0);

  // The text stays the same from here on, so a change in the extent of the ink comes from the font
  // alone.
  line->SetFont("Verdana", 5, 0);
  EXPECT_STREQ(line->font_face(), "Verdana");
  EXPECT_EQ(line->font_size(), 5);
  const Ink small = InkOf(ShownClient(line->window()), 50, Black);
  // A face name that should match no installed font must still produce text, and at size 12 it has
  // to be larger than the size 5 text before it.
  line->SetFont("No Such Face Trivo", 12, 1);
  const Ink fallback = InkOf(ShownClient(line->window()), 50, Black);
  EXPECT_GT(small.count, 0);
  EXPECT_GT(fallback.right - fallback.left, small.right - small.left);
  EXPECT_GT(fallback.bottom - fallback.top, small.bottom - small.top);
}

TEST_F(TextLineTest, TextOf1023CharactersOrMoreKeepsThePreviousText) {
  struct Case {
    std::size_t length;
    bool accepted;
  };
  // The first two lengths sit on either side of the limit. SetText refuses a long text as a whole,
  // whereas the constructor cuts it, as checked at the end.
  const Case cases[] = {{1022, true}, {1023, false}, {3000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // A new line for each case makes sure that "Old" is the text to fall back to.
    auto line = Line(2, 0, "Old");
    const std::string text(c.length, '1');
    line->SetText(true, "%s", text.c_str());
    EXPECT_EQ(std::string(line->text()), c.accepted ? text : std::string("Old"));
  }
  // An initial text longer than that is cut to 1023 characters.
  const std::string long_text(1500, '7');
  auto line = Line(2, 0, long_text.c_str());
  EXPECT_EQ(std::string(line->text()), std::string(1023, '7'));
}

TEST_F(TextLineTest, ClicksAndDoubleClicksArePostedWithTheLinesWindow) {
  auto line = Line(10, 0, "dB");
  const HWND w = line->window();
  MoveTo(w, 5, 5);
  // Moving onto the line posts an entry notification, which is dropped here so that the log holds
  // the clicks alone.
  Log().clear();
  Click(w, 5, 5);
  EXPECT_EQ(GetFocus(), w);
  // The clock has not been advanced since the first click, so this one completes a double click.
  // It adds one message, not a click and a double click.
  Click(w, 5, 5);
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].message, MSG_CLICKED);
  EXPECT_EQ(Log()[1].message, MSG_DBLCLICKED);
  for (const Received& r : Log()) {
    EXPECT_EQ(r.wParam, 0u);
    EXPECT_EQ(r.lParam, reinterpret_cast<LPARAM>(w));
  }
  // Moves time on so that the next press is not paired with the earlier clicks.
  AdvanceClock(1000);
  // Posted: not there until the queue is handled.
  Log().clear();
  // SendMessageA calls the window procedure directly and handles no posted messages, so a
  // notification already in the log would have been sent instead of posted.
  SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  EXPECT_TRUE(Log().empty());
  ProcessPendingMessages();
  ASSERT_EQ(LogOf(MSG_CLICKED).size(), 1u);
}

TEST_F(TextLineTest, PointerEntryIsPostedOnceAndExitOnLeaving) {
  auto line = Line(10, 0, "sam.");
  const HWND w = line->window();
  MoveTo(w, 5, 5);
  // Further moves inside the line must not report another entry.
  MoveTo(w, 10, 6);
  MoveTo(w, 20, 8);
  EXPECT_EQ(LogOf(MSG_POINTER_ENTER).size(), 1u);
  EXPECT_TRUE(line->hover());
  // Point (10, 10) of the parent lies outside the line, which begins at (100, 40).
  MoveTo(parent_, 10, 10);
  EXPECT_EQ(LogOf(MSG_POINTER_EXIT).size(), 1u);
  EXPECT_FALSE(line->hover());
  MoveTo(w, 6, 6);
  EXPECT_EQ(LogOf(MSG_POINTER_ENTER).size(), 2u);
  // The counts above do not show the sequence. Comparing the whole log does, and also proves that
  // nothing else was posted.
  std::vector<UINT> order;
  for (const Received& r : Log()) {
    order.push_back(r.message);
    EXPECT_EQ(r.lParam, reinterpret_cast<LPARAM>(w));
  }
  EXPECT_EQ(order, (std::vector<UINT>{MSG_POINTER_ENTER, MSG_POINTER_EXIT, MSG_POINTER_ENTER}));
}

TEST_F(TextLineTest, ShiftWithTheFocusPostsDownAndUp) {
  auto line = Line(10, 0, "");
  // Key input goes to the window with the focus, so the line has to have it before Shift is
  // pressed.
  SetFocus(line->window());
  Key(VK_SHIFT, true);
  Key(VK_SHIFT, false);
  // ASSERT ends the test on a wrong count, which keeps the indexing below within the log.
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].message, MSG_SHIFT_DOWN);
  EXPECT_EQ(Log()[1].message, 0x8046u);
  EXPECT_EQ(Log()[0].wParam, 0u);
  EXPECT_EQ(Log()[1].wParam, 0u);
  // Other keys post nothing.
  Key('A', true);
  Key('A', false);
  EXPECT_EQ(Log().size(), 2u);
}

}  // namespace
}  // namespace trivo

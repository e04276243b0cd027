// KVText: a text line drawn over the background it saved from its host's
// back buffer; and the rectangle queries every drawn object answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/drawing_fixtures.h"
#include "widgets/kv_text.h"

namespace trivo {
namespace {

using namespace platform;
using widget_test::BackBuffer;
using widget_test::Checkerboard;
using widget_test::GdiplusSession;

// Draws text lines into a memory back buffer and compares whole pixel snapshots to see what a
// KVText changed. The object takes its rectangle and device context when built, SetText formats
// and draws, and Draw repeats the drawing. What lay under the rectangle at construction is what
// later drawing restores, so the tests take their background snapshot before building the object.
// Plain black serves to inspect colours, while a checkerboard makes a background that is restored
// wrongly visible.
ARGB Black(int, int) { return 0xFF000000; }

// The rectangle is 70 by 14 pixels and lies wholly inside the 100 by 40 buffers, so spilling over
// is visible on every side.
constexpr int kLeft = 20, kTop = 10, kRight = 90, kBottom = 24;

// The 100 is the row width of the buffers in these tests and must change with them. An empty
// result means the snapshots are equal.
std::string Difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  return widget_test::PixelDifference(a, b, 100);
}

// Left and top belong to the rectangle, right and bottom do not: x runs from 20 to 89 and y from
// 10 to 23.
bool Inside(int x, int y) { return x >= kLeft && x < kRight && y >= kTop && y < kBottom; }

class DrawingKvTextTest : public ::testing::Test {
 protected:
  GdiplusSession session_;
};

TEST_F(DrawingKvTextTest, ObjectAnswersItsKindFlagAndRectangle) {
  BackBuffer buffer(100, 40, Black);
  KVText text(kLeft, kTop, kRight, kBottom, buffer.dc());
  // The queries go through a const reference to the base class, so they must work without knowing
  // the derived type.
  const KVObject& object = text;
  EXPECT_EQ(object.Kind(), 5);
  EXPECT_EQ(object.Flag(), 1);
  const RECT r = object.Bounds();
  EXPECT_EQ(r.left, kLeft);
  EXPECT_EQ(r.top, kTop);
  EXPECT_EQ(r.right, kRight);
  EXPECT_EQ(r.bottom, kBottom);

  struct Hit {
    int x, y;
    bool in;
  };
  const Hit hits[] = {
      {kLeft, kTop, true},          {kRight - 1, kBottom - 1, true}, {kRight, kBottom, false},
      {kRight, kTop, false},        {kLeft, kBottom, false},         {kLeft - 1, kTop, false},
      {kLeft, kTop - 1, false},     {50, 15, true},
  };
  // HitTest gives an integer, of which only zero or non-zero counts. The corner (90, 24) misses,
  // while (89, 23) hits.
  for (const Hit& h : hits) EXPECT_EQ(object.HitTest(h.x, h.y) != 0, h.in) << h.x << "," << h.y;
  EXPECT_EQ(text.Handler5(1, 2), 0);
  EXPECT_EQ(text.Handler6(3, 4), 0);
}

TEST_F(DrawingKvTextTest, TextIsDrawnInsideTheRectangleInItsBlue) {
  BackBuffer buffer(100, 40, Black);
  KVText text(kLeft, kTop, kRight, kBottom, buffer.dc());
  // A fresh object draws no text: nothing changed.
  for (std::uint32_t p : buffer.Pixels()) ASSERT_EQ(p, 0u);
  // Construction alone already leaves the text colour selected in the caller's device context.
  EXPECT_EQ(GetTextColor(buffer.dc()), RGB(0x78, 0x78, 0xFF));

  // The text is wider than the 70 pixels on purpose, so the loop below can tell whether it is cut
  // at the right edge.
  EXPECT_EQ(text.SetText("%d Hz wide text running past the edge", 250), 0);
  int changed = 0, brightest_blue = 0;
  for (int y = 0; y < buffer.height(); ++y)
    for (int x = 0; x < buffer.width(); ++x) {
      // The pixel is 0xRRGGBB: blue is the low byte and red is reached by shifting 16 bits.
      const std::uint32_t p = buffer.Pixel(x, y);
      if (!Inside(x, y)) {
        ASSERT_EQ(p, 0u) << x << "," << y;
        continue;
      }
      if (p != 0) ++changed;
      brightest_blue = std::max(brightest_blue, static_cast<int>(p & 0xFF));
      // Blue is the strongest channel of the text colour over black.
      EXPECT_LE(static_cast<int>((p >> 16) & 0xFF), 0x78 + 8) << x << "," << y;
    }
  EXPECT_GT(changed, 30);
  // Smoothed edges blend with black and stay darker, so only the brightest pixel is held to the
  // full blue, with some slack below 0xFF.
  EXPECT_GE(brightest_blue, 0xC0);
}

TEST_F(DrawingKvTextTest, NewTextErasesTheOldAndEmptyTextLeavesTheBackground) {
  BackBuffer buffer(100, 40, Checkerboard);
  const std::vector<std::uint32_t> background = buffer.Pixels();
  KVText text(kLeft, kTop, kRight, kBottom, buffer.dc());
  text.SetText("WWWWWWWW");

  // The same text drawn by a fresh object on a fresh background.
  BackBuffer fresh(100, 40, Checkerboard);
  // This object never showed the wide text, so its buffer is what a complete erase must produce.
  KVText reference(kLeft, kTop, kRight, kBottom, fresh.dc());
  reference.SetText("i");

  text.SetText("i");
  // The row of W is much wider than one i; any part of it left behind would show up as a
  // difference.
  EXPECT_EQ(Difference(buffer.Pixels(), fresh.Pixels()), "");
  EXPECT_NE(Difference(buffer.Pixels(), background), "");

  // Formatting an empty argument gives an empty line, which still has to erase the old one.
  text.SetText("%s", "");
  EXPECT_EQ(Difference(buffer.Pixels(), background), "");
  EXPECT_STREQ(text.Text(), "");
}

TEST_F(DrawingKvTextTest, TextOf2047CharactersOrMoreKeepsThePreviousText) {
  struct Case {
    std::size_t length;
    bool accepted;
  };
  // 2046 characters is the longest text taken; 2047 is the first refused, and it is refused whole
  // rather than cut.
  const Case cases[] = {{2046, true}, {2047, false}, {4000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    BackBuffer buffer(100, 40, Checkerboard);
    KVText text(kLeft, kTop, kRight, kBottom, buffer.dc());
    text.SetText("Old");
    const std::vector<std::uint32_t> old_pixels = buffer.Pixels();
    const std::string long_text(c.length, 'x');
    // The result is 0 for accepted and refused text alike, so a caller has to look at Text() to
    // tell them apart.
    EXPECT_EQ(text.SetText("%s", long_text.c_str()), 0);
    if (c.accepted) {
      EXPECT_EQ(std::string(text.Text()), long_text);
      EXPECT_NE(Difference(buffer.Pixels(), old_pixels), "");
    } else {
      EXPECT_STREQ(text.Text(), "Old");
      EXPECT_EQ(Difference(buffer.Pixels(), old_pixels), "");
    }
  }
}

TEST_F(DrawingKvTextTest, DrawingAgainRestoresTheSavedBackgroundFirst) {
  BackBuffer buffer(100, 40, Checkerboard);
  KVText text(kLeft, kTop, kRight, kBottom, buffer.dc());
  text.SetText("Band 3");
  const std::vector<std::uint32_t> drawn = buffer.Pixels();
  // Something else scribbles over the rectangle; a redraw brings back the
  // saved background with the text on it.
  for (int x = kLeft; x < kRight; ++x) SetPixel(buffer.dc(), x, kTop + 3, RGB(0, 255, 0));
  // If Draw saved the background afresh instead of restoring the first copy, the green row would
  // stay.
  text.Draw(0);
  EXPECT_EQ(Difference(buffer.Pixels(), drawn), "");
}

}  // namespace
}  // namespace trivo

// DrawTextA on a memory bitmap: where the ink lands for each alignment, the
// word ellipsis, clipping, background modes and measuring.
#include "platform/gdi/surface_access.h"
#include "window_test_support.h"

namespace platform_test {
namespace {

// The bitmap's size also bounds the scans in Measure and Pixels, so ink that falls outside it goes
// unseen.
constexpr int kW = 240, kH = 60;
constexpr COLORREF kPaper = RGB(255, 255, 255);

// The box starts inside out, with left at kW and right at -1, so the first inked pixel sets all
// four edges through min and max. With no ink it stays that way, so check count before relying on
// an edge.
struct Ink {
  int left = kW, top = kH, right = -1, bottom = -1;  // right and bottom inclusive
  int count = 0;
};

class GdiTextTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(dc_, kW, kH);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    // A negative height asks for a character height of 14 rather than a cell height. Without
    // anti-aliasing a glyph pixel takes the plain text colour, which lets the tests compare pixel
    // counts and exact colours.
    font_ = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Verdana");
    oldFont_ = SelectObject(dc_, font_);
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkMode(dc_, TRANSPARENT);
    Clear();
  }
  void TearDown() override {
    // The original objects go back into the context first, because a GDI object must not be
    // deleted while it is selected.
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, oldBitmap_);
    DeleteObject(font_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    WindowTest::TearDown();
  }
  void Clear() {
    HBRUSH paper = CreateSolidBrush(kPaper);
    RECT all{0, 0, kW, kH};
    FillRect(dc_, &all, paper);
    DeleteObject(paper);
  }
  // Clearing first means the result shows this call alone, but colours and background mode set on
  // dc_ carry over. The rectangle is a copy, so changes DrawTextA makes to it do not reach the
  // caller.
  Ink Draw(const char* text, RECT rect, UINT format) {
    Clear();
    DrawTextA(dc_, text, -1, &rect, format);
    return Measure();
  }
  // Whatever differs from kPaper counts as ink, including an opaque text background.
  Ink Measure() {
    Ink ink;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (GetPixel(dc_, x, y) != kPaper) {
          ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
          ++ink.count;
        }
    return ink;
  }
  // Pixels come row by row, with (x, y) at index y * kW + x, so comparing two results compares the
  // whole bitmap.
  std::vector<COLORREF> Pixels() {
    std::vector<COLORREF> p;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) p.push_back(GetPixel(dc_, x, y));
    return p;
  }
  // This is the extent GDI uses to lay text out, which can differ from the span of inked pixels
  // that Measure finds.
  int Width(const char* text) {
    SIZE s;
    GetTextExtentPoint32A(dc_, text, static_cast<int>(std::strlen(text)), &s);
    return s.cx;
  }

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr, oldFont_ = nullptr;
};

TEST_F(GdiTextTest, AlignmentPutsTheInkAtTheLeftCentreOrRightOfTheRectangle) {
  const RECT box{20, 10, 220, 50};
  // DT_VCENTER works only together with DT_SINGLELINE. DT_NOCLIP keeps clipping from changing the
  // pixel counts compared below.
  const UINT single = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;
  const Ink left = Draw("Filter", box, DT_LEFT | single);
  const Ink centre = Draw("Filter", box, DT_CENTER | single);
  const Ink right = Draw("Filter", box, DT_RIGHT | single);
  ASSERT_GT(left.count, 20);
  EXPECT_GE(left.left, 20);
  EXPECT_LE(left.left, 22);
  // The right edge, 220, is exclusive, so 219 is the last column allowed; the next check leaves up
  // to three blank columns beside the final glyph.
  EXPECT_LE(right.right, 219) << "the ink ends inside the right edge";
  EXPECT_GE(right.right, 216);
  EXPECT_NEAR((centre.left + centre.right) / 2.0, 120.0, 2.0);
  EXPECT_EQ(left.count, right.count) << "the same glyphs, only moved";
  EXPECT_EQ(right.right - right.left, left.right - left.left);
  EXPECT_NEAR((left.top + left.bottom) / 2.0, 30.0, 3.0) << "vertically centred";
}

TEST_F(GdiTextTest, WordEllipsisCutsAtAWordBoundaryThatFits) {
  const char* text = "Linkwitz Riley Butterworth";
  struct Case {
    const char* shown;
  } const cases[] = {{"Linkwitz Riley..."}, {"Linkwitz..."}};
  for (const Case& c : cases) {
    // Two spare pixels let the shortened text fit, while the assertion below makes sure the full
    // text does not.
    const int width = Width(c.shown) + 2;
    ASSERT_GT(Width(text), width);
    const RECT box{4, 4, 4 + width, 30};
    Draw(text, box, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_WORD_ELLIPSIS);
    const std::vector<COLORREF> cut = Pixels();
    // The ink has to be measured here, since the next Draw clears the bitmap. That draw makes the
    // reference picture from the already shortened string, without the ellipsis flag.
    const Ink cutInk = Measure();
    Draw(c.shown, RECT{4, 4, 4 + width, 30}, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    EXPECT_EQ(cut, Pixels()) << c.shown;
    EXPECT_LT(cutInk.right, 4 + width);
  }
  // A text that fits is drawn whole.
  const RECT wide{4, 4, 236, 30};
  Draw(text, wide, DT_LEFT | DT_SINGLELINE | DT_WORD_ELLIPSIS);
  const std::vector<COLORREF> whole = Pixels();
  Draw(text, wide, DT_LEFT | DT_SINGLELINE);
  EXPECT_EQ(whole, Pixels());
}

TEST_F(GdiTextTest, TextIsClippedToTheRectangleUnlessNoClipIsGiven) {
  const RECT narrow{10, 10, 40, 40};
  const Ink clipped = Draw("Butterworth", narrow, DT_LEFT | DT_SINGLELINE);
  EXPECT_LT(clipped.right, 40);
  const Ink free = Draw("Butterworth", narrow, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(free.right, 40);
}

TEST_F(GdiTextTest, OpaqueModeFillsTheLineBoxWithTheBackgroundColour) {
  const RECT box{10, 10, 200, 40};
  SetBkColor(dc_, RGB(0, 0, 255));
  SetBkMode(dc_, OPAQUE);
  Draw("ab", box, DT_LEFT | DT_SINGLELINE);
  // The corner (10, 10) belongs to the line box but not to a glyph: the transparent draw at the
  // end leaves the same pixel as paper.
  EXPECT_EQ(GetPixel(dc_, 10, 10), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc_, 10 + Width("ab") + 2, 10), kPaper) << "only the text's own extent";
  SetBkMode(dc_, TRANSPARENT);
  Draw("ab", box, DT_LEFT | DT_SINGLELINE);
  EXPECT_EQ(GetPixel(dc_, 10, 10), kPaper);
}

TEST_F(GdiTextTest, CalcRectMeasuresWithoutDrawing) {
  // The rectangle starts empty at (5, 6), so its final size can come only from the measurement,
  // while its left edge must stay put.
  RECT r{5, 6, 5, 6};
  Clear();
  const int height = DrawTextA(dc_, "Bessel", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(Measure().count, 0);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.right - r.left, Width("Bessel"));
  EXPECT_EQ(r.bottom - r.top, height);
  EXPECT_GT(height, 10);
  EXPECT_LT(height, 30);
  RECT twoLines{0, 0, 0, 0};
  // Without DT_SINGLELINE the newline breaks the text, giving two lines of the height measured
  // above.
  EXPECT_EQ(DrawTextA(dc_, "a\nb", -1, &twoLines, DT_CALCRECT), 2 * height);
}

TEST_F(GdiTextTest, TextTakesTheTextColour) {
  SetTextColor(dc_, RGB(0x78, 0x78, 0xFF));
  Draw("HHHH", RECT{0, 0, kW, kH}, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  int exact = 0;
  for (COLORREF p : Pixels()) exact += p == RGB(0x78, 0x78, 0xFF);
  EXPECT_GT(exact, 20) << "non-antialiased glyphs are drawn in the text colour";
}

}  // namespace
}  // namespace platform_test

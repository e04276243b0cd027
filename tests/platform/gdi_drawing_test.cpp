// GDI drawing on memory bitmaps, checked pixel by pixel: BitBlt copies
// exactly (and only what lies in the source), FillRect excludes the right and
// bottom edges, one-pixel lines exclude their end point, and the object rules
// of selection and deletion.
#include <random>

#include "platform/gdi/surface_access.h"
#include "window_test_support.h"

namespace platform_test {
namespace {

// Owns every canvas a test makes, so tests free only the pens, brushes and bitmaps they create
// themselves.
class GdiDrawingTest : public WindowTest {
 protected:
  struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    cairo_surface_t* surface() const { return SurfaceOfDc(dc); }
  };

  // The bitmap must be selected before the fill, as a memory DC has nothing to draw on until then.
  // The returned canvas is a copy that shares its handles with the stored one, so the test must
  // not delete them.
  Canvas MakeCanvas(int w, int h, COLORREF fill) {
    Canvas c;
    c.dc = CreateCompatibleDC(nullptr);
    c.bitmap = CreateCompatibleBitmap(c.dc, w, h);
    c.previous = SelectObject(c.dc, c.bitmap);
    HBRUSH brush = CreateSolidBrush(fill);
    RECT all{0, 0, w, h};
    FillRect(c.dc, &all, brush);
    DeleteObject(brush);
    canvases_.push_back(c);
    return c;
  }

  // The original object goes back first, because a bitmap should not be deleted while a DC holds
  // it. The base class tears down last, after all handles are released.
  void TearDown() override {
    for (Canvas& c : canvases_) {
      SelectObject(c.dc, c.previous);
      DeleteObject(c.bitmap);
      DeleteDC(c.dc);
    }
    WindowTest::TearDown();
  }

  std::vector<Canvas> canvases_;
};

// A COLORREF holds red in its lowest byte, then green, then blue: RGB(9, 8, 7) is 0x070809 and is
// taken apart into 9, 8 and 7.
std::uint32_t Colour(COLORREF c) { return Rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TEST_F(GdiDrawingTest, AFreshMemoryDcHasNoSurfaceAndABitmapIsBlackArgb) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SurfaceOfDc(dc), nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 7, 5);
  HGDIOBJ old = SelectObject(dc, bitmap);
  ASSERT_NE(SurfaceOfDc(dc), nullptr);
  EXPECT_EQ(cairo_image_surface_get_format(SurfaceOfDc(dc)), CAIRO_FORMAT_ARGB32);
  BITMAP bm{};
  // On success GetObject returns the number of bytes it wrote, hence the comparison with the
  // structure's size.
  ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 7);
  EXPECT_EQ(bm.bmHeight, 5);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 0, 0));
  HDC second = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(second, bitmap), nullptr) << "a bitmap lives in one DC at a time";
  // Putting the old object back frees the bitmap from the first DC, and only then can the second
  // one take it.
  SelectObject(dc, old);
  EXPECT_NE(SelectObject(second, bitmap), nullptr);
  DeleteDC(second);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST_F(GdiDrawingTest, TheScreenDcHasNoPixelsButMakesCompatibleContexts) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(SurfaceOfDc(screen), nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
  HGDIOBJ old = SelectObject(memory, bitmap);
  EXPECT_EQ(SetPixel(memory, 1, 1, RGB(5, 6, 7)), RGB(5, 6, 7));
  // With no surface there is no colour to return, so reading gives CLR_INVALID and not black.
  EXPECT_EQ(GetPixel(screen, 1, 1), CLR_INVALID);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(ReleaseDC(nullptr, memory), 0) << "memory DCs are deleted, not released";
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

TEST_F(GdiDrawingTest, BitBltCopiesEveryPixelExactly) {
  const int w = 37, h = 23;
  Canvas src = MakeCanvas(w, h, RGB(0, 0, 0));
  std::mt19937 random(5);
  std::vector<COLORREF> pattern(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Masked to 24 bits, because the top byte of an RGB COLORREF is zero.
      const COLORREF c = random() & 0xFFFFFF;
      pattern[static_cast<std::size_t>(y * w + x)] = c;
      SetPixel(src.dc, x, y, c);
    }
  // The cases are the whole bitmap, an inner piece, the last pixel alone, and a piece placed away
  // from the origin. All lie within both bitmaps, so no clipping takes part here.
  struct Case {
    int destX, destY, width, height, srcX, srcY;
  } const cases[] = {{0, 0, w, h, 0, 0}, {5, 3, 10, 7, 20, 11}, {0, 0, 1, 1, w - 1, h - 1}, {30, 20, 12, 9, 0, 0}};
  for (const Case& c : cases) {
    Canvas dest = MakeCanvas(50, 40, RGB(9, 8, 7));
    ASSERT_TRUE(BitBlt(dest.dc, c.destX, c.destY, c.width, c.height, src.dc, c.srcX, c.srcY, SRCCOPY));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 50; ++x) {
        const bool inside = x >= c.destX && x < c.destX + c.width && y >= c.destY && y < c.destY + c.height;
        // Maps a target pixel back to its source. In the second case (5, 3) comes from (20, 11),
        // which is entry 11 * 37 + 20 = 427 of the pattern.
        const COLORREF expected =
            inside ? pattern[static_cast<std::size_t>((y - c.destY + c.srcY) * w + (x - c.destX + c.srcX))] : RGB(9, 8, 7);
        ASSERT_EQ(Colour(GetPixel(dest.dc, x, y)), Colour(expected)) << x << "," << y;
      }
  }
}

TEST_F(GdiDrawingTest, BitBltTakesOnlyTheSourcesOwnPixels) {
  Canvas src = MakeCanvas(10, 10, RGB(200, 0, 0));
  Canvas dest = MakeCanvas(30, 30, RGB(0, 0, 200));
  // The request covers source columns and rows -5 to 14, of which only 0 to 9 exist. These land on
  // 10 to 19, and the rest of the target square keeps its blue.
  ASSERT_TRUE(BitBlt(dest.dc, 5, 5, 20, 20, src.dc, -5, -5, SRCCOPY));
  EXPECT_EQ(GetPixel(dest.dc, 7, 7), RGB(0, 0, 200)) << "left of the source: untouched";
  EXPECT_EQ(GetPixel(dest.dc, 10, 10), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(dest.dc, 19, 19), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(dest.dc, 20, 20), RGB(0, 0, 200)) << "beyond the source: untouched";
  EXPECT_FALSE(BitBlt(dest.dc, 0, 0, 5, 5, nullptr, 0, 0, SRCCOPY));
  // An overlapping copy within one bitmap reads the pixels as they were.
  Canvas strip = MakeCanvas(6, 1, RGB(0, 0, 0));
  for (int x = 0; x < 6; ++x) SetPixel(strip.dc, x, 0, RGB(static_cast<BYTE>(x * 10), 0, 0));
  // Moves 0, 10, 20, 30 two pixels to the right. Copying in place from left to right would read
  // pixels already overwritten and end in 0, 10, 0, 10, 0, 10.
  BitBlt(strip.dc, 2, 0, 4, 1, strip.dc, 0, 0, SRCCOPY);
  const BYTE expected[6] = {0, 10, 0, 10, 20, 30};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(GetPixel(strip.dc, x, 0), RGB(expected[x], 0, 0)) << x;
}

TEST_F(GdiDrawingTest, FillRectCoversLeftAndTopButNotRightAndBottom) {
  Canvas c = MakeCanvas(20, 20, RGB(255, 255, 255));
  HBRUSH brush = CreateSolidBrush(RGB(0xFF, 0xB4, 0x96));
  // Covers x from 3 to 7 and y from 4 to 10, which makes 5 * 7 = 35 pixels.
  RECT r{3, 4, 8, 11};
  ASSERT_TRUE(FillRect(c.dc, &r, brush));
  int covered = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 3 && x < 8 && y >= 4 && y < 11;
      covered += inside;
      EXPECT_EQ(GetPixel(c.dc, x, y), inside ? RGB(0xFF, 0xB4, 0x96) : RGB(255, 255, 255)) << x << "," << y;
    }
  EXPECT_EQ(covered, 35);
  DeleteObject(brush);
  // Left equals right, so the width is 0: the call succeeds but paints nothing. Pixel (5, 5) lies
  // in the area filled before and would turn black if the left edge were drawn.
  RECT empty{5, 5, 5, 9};
  EXPECT_TRUE(FillRect(c.dc, &empty, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  EXPECT_EQ(GetPixel(c.dc, 5, 5), RGB(0xFF, 0xB4, 0x96));
}

TEST_F(GdiDrawingTest, OnePixelLinesLandOnTheirPixelsWithoutTheEndPoint) {
  // For the line to (6, 2) each y is x / 3 rounded: x = 1 gives 0, x = 2 to 4 give 1, and x = 5
  // gives 2. The pixel (6, 2) itself is left out. A line that ends where it starts draws nothing.
  struct Case {
    POINT from, to;
    std::vector<POINT> pixels;
  } const cases[] = {
      {{2, 3}, {7, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {{5, 8}, {5, 4}, {{5, 8}, {5, 7}, {5, 6}, {5, 5}}},
      {{1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {{0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {{4, 4}, {4, 4}, {}},
  };
  for (const Case& c : cases) {
    Canvas canvas = MakeCanvas(10, 10, RGB(255, 255, 255));
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(10, 20, 30));
    HGDIOBJ old = SelectObject(canvas.dc, pen);
    MoveToEx(canvas.dc, c.from.x, c.from.y, nullptr);
    LineTo(canvas.dc, c.to.x, c.to.y);
    POINT now;
    // MoveToEx hands back the position it replaces, which shows where LineTo left it: on the end
    // point, though that pixel is not drawn.
    MoveToEx(canvas.dc, 0, 0, &now);
    EXPECT_EQ(now.x, c.to.x);
    EXPECT_EQ(now.y, c.to.y);
    int drawn = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) drawn += GetPixel(canvas.dc, x, y) == RGB(10, 20, 30);
    // The count together with the check of each listed pixel proves that exactly these were drawn
    // and no others.
    EXPECT_EQ(drawn, static_cast<int>(c.pixels.size())) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    for (const POINT& p : c.pixels) EXPECT_EQ(GetPixel(canvas.dc, p.x, p.y), RGB(10, 20, 30)) << p.x << "," << p.y;
    SelectObject(canvas.dc, old);
    DeleteObject(pen);
  }
}

TEST_F(GdiDrawingTest, ADeletedObjectStillSelectedKeepsWorkingUntilReplaced) {
  Canvas c = MakeCanvas(10, 10, RGB(255, 255, 255));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 128, 0));
  HGDIOBJ old = SelectObject(c.dc, pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(GetObjectType(pen), 0u) << "the handle is gone";
  MoveToEx(c.dc, 0, 5, nullptr);
  LineTo(c.dc, 10, 5);
  EXPECT_EQ(GetPixel(c.dc, 9, 5), RGB(0, 128, 0));
  // The DC still returns the old handle value although it no longer names an object, and a second
  // deletion therefore fails.
  EXPECT_EQ(SelectObject(c.dc, old), pen);
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH))) << "stock objects are never really deleted";
  EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), OBJ_BRUSH);
}

TEST_F(GdiDrawingTest, WindowDcsDrawOnTheWindowsOwnSurfaceOfItsClientSize) {
  const std::string cls = RecordingClass();
  HWND w = Create(cls, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 60, 70);
  HDC dc = GetDC(w);
  cairo_surface_t* s = SurfaceOfDc(dc);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(cairo_image_surface_get_width(s), 60);
  // The surface covers the client area only, so the caption's height is taken off the window's 70.
  EXPECT_EQ(cairo_image_surface_get_height(s), 70 - GetSystemMetrics(SM_CYCAPTION));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  RECT r{0, 0, 60, 50};
  FillRect(dc, &r, brush);
  // The DC is released before the image is composed, so the colour found below must have stayed in
  // the window's surface.
  ReleaseDC(w, dc);
  DeleteObject(brush);
  cairo_surface_t* image = ComposeWindowImage(w);
  // The composed image includes the caption, so client row 10 lies that much further down. It
  // falls within the 50 rows filled above.
  EXPECT_EQ(PixelAt(image, 30, GetSystemMetrics(SM_CYCAPTION) + 10), Rgb(1, 2, 3));
  cairo_surface_destroy(image);
}

}  // namespace
}  // namespace platform_test

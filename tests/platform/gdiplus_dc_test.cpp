// Graphics on device contexts: anti-aliased drawing lands in the bitmap
// selected into a memory context, where GDI reads it back.
#include <gtest/gtest.h>

#include "platform/gdi/gdi_api.h"
#include "platform/gdiplus/gdiplus.h"
#include "support/gdiplus_canvas.h"

namespace {

using namespace platform;
using trivo::gdiplus_test::Brush;
using trivo::gdiplus_test::GdiplusSession;
using trivo::gdiplus_test::Pen;

// Each test draws through GDI+ on a white 40 by 30 bitmap and reads it back with GetPixel on the
// same context. The session is a member, so it is alive before SetUp and until after TearDown.
class GdiplusOnDc : public ::testing::Test {
 protected:
  void SetUp() override {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(dc_, 40, 30);
    ASSERT_NE(dc_, nullptr);
    ASSERT_NE(bitmap_, nullptr);
    previous_ = SelectObject(dc_, bitmap_);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    const RECT all{0, 0, 40, 30};
    FillRect(dc_, &all, white);
    DeleteObject(white);
  }
  void TearDown() override {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }

  GdiplusSession session_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

TEST_F(GdiplusOnDc, DrawingLandsInTheSelectedBitmap) {
  GpGraphics* graphics = nullptr;
  ASSERT_EQ(GdipCreateFromHDC(dc_, &graphics), Ok);
  // GDI+ colours are written as alpha, red, green, blue, whereas a COLORREF keeps red in its
  // lowest byte; the expected values therefore go through RGB().
  Brush red(0xFFFF0000);
  Pen blue(0xFF0000FF, 1.0f);
  ASSERT_EQ(GdipFillRectangleI(graphics, red.get(), 4, 5, 10, 6), Ok);
  ASSERT_EQ(GdipDrawLineI(graphics, blue.pen, 20, 20, 35, 20), Ok);
  // The graphics object is deleted before GDI reads the bitmap, so no drawing can still be
  // pending.
  ASSERT_EQ(GdipDeleteGraphics(graphics), Ok);

  struct Case {
    int x, y;
    COLORREF colour;
  };
  // The fill at (4, 5), 10 wide and 6 high, covers columns 4 to 13 and rows 5 to 10, so column 14
  // and row 11 must stay white. The one-pixel line colours row 20 but neither neighbour.
  const Case cases[] = {
      {4, 5, RGB(255, 0, 0)},     {13, 10, RGB(255, 0, 0)},  {14, 10, RGB(255, 255, 255)},
      {4, 11, RGB(255, 255, 255)}, {3, 5, RGB(255, 255, 255)}, {27, 20, RGB(0, 0, 255)},
      {27, 19, RGB(255, 255, 255)}, {27, 21, RGB(255, 255, 255)},
  };
  for (const Case& c : cases) EXPECT_EQ(GetPixel(dc_, c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(GdiplusOnDc, AContextWithoutADrawingSurfaceIsRefused) {
  // A non-null start value shows that the failing call itself clears the output.
  GpGraphics* graphics = reinterpret_cast<GpGraphics*>(1);
  EXPECT_EQ(GdipCreateFromHDC(nullptr, &graphics), InvalidParameter);
  EXPECT_EQ(graphics, nullptr);
  EXPECT_EQ(GdipCreateFromHDC(dc_, nullptr), InvalidParameter);
}

}  // namespace

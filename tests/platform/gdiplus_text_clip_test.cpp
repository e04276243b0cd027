// A string drawn in a layout rectangle with a width and a height leaves every
// pixel outside the rectangle alone, whatever the text rendering hint
// (sub-pixel glyphs are filtered across neighbouring pixels).
#include <gtest/gtest.h>

#include "platform/gdiplus/gdiplus.h"
#include "support/gdiplus_canvas.h"

namespace {

using namespace platform;
using trivo::gdiplus_test::Brush;
using trivo::gdiplus_test::Canvas;
using trivo::gdiplus_test::GdiplusSession;

TEST(GdiplusTextClip, NoInkOutsideTheLayoutRectangleForAnyHint) {
  GdiplusSession session;
  GpFontFamily* family = nullptr;
  ASSERT_EQ(GdipGetGenericFontFamilySansSerif(&family), Ok);
  GpFont* font = nullptr;
  ASSERT_EQ(GdipCreateFont(family, 8, FontStyleRegular, UnitPixel, &font), Ok);
  Brush brush(0xFF000000);
  // Glyphs that reach the rectangle's left, top and right edges.
  const RectF layout{20, 10, 40, 14};
  const TextRenderingHint hints[] = {
      TextRenderingHintSystemDefault,   TextRenderingHintSingleBitPerPixelGridFit,
      TextRenderingHintSingleBitPerPixel, TextRenderingHintAntiAliasGridFit,
      TextRenderingHintAntiAlias,       TextRenderingHintClearTypeGridFit,
  };
  for (TextRenderingHint hint : hints) {
    SCOPED_TRACE(hint);
    Canvas clipped(80, 30);
    ASSERT_EQ(GdipSetTextRenderingHint(clipped.graphics(), hint), Ok);
    ASSERT_EQ(GdipDrawString(clipped.graphics(), u"WWWWWWWWWW", -1, font, &layout, nullptr, brush.get()),
              Ok);
    int inside = 0;
    for (int y = 0; y < clipped.height(); ++y)
      for (int x = 0; x < clipped.width(); ++x) {
        const bool in = x >= 20 && x < 60 && y >= 10 && y < 24;
        if (in) {
          if (clipped.Pixel(x, y) != 0xFFFFFFFF) ++inside;
        } else {
          ASSERT_EQ(clipped.Pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
        }
      }
    EXPECT_GT(inside, 20);
  }
  GdipDeleteFont(font);
  GdipDeleteFontFamily(family);
}

}  // namespace

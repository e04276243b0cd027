// Fonts made with the fallback family, the status the owning wrappers keep,
// and text measuring.
#include <gtest/gtest.h>

#include <cmath>

#include "support/drawing_fixtures.h"
#include "widgets/gdiplus_brush.h"
#include "widgets/gdiplus_font.h"
#include "widgets/gdiplus_graphics.h"
#include "widgets/gdiplus_status.h"
#include "widgets/gdiplus_string_format.h"
#include "widgets/text_measure.h"

namespace trivo {
namespace {

using namespace platform;
using widget_test::BackBuffer;
using widget_test::GdiplusSession;

// Checks the font and status wrappers by comparing them with raw GDI+ calls and with pixels drawn
// into a back buffer. The status cases need no drawing; the other tests share a fixture that holds
// a GDI+ session, a white buffer and a graphics object on it. They make fonts through
// CreateGdiPlusFont and pass them to MeasureText. Measured widths stand in for a font's family,
// style and unit, which the tests do not read back.
ARGB White(int, int) { return 0xFFFFFFFF; }

struct Keeper : GdiPlusStatusKeeper {};

TEST(DrawingStatusKeeper, FailuresOverwriteAndSuccessesLeaveTheStoredStatus) {
  struct Case {
    const char* what;
    std::vector<Status> calls;
    Status kept;
  };
  // Each list is fed in order to a fresh keeper. In the last row OutOfMemory is stored, Ok leaves
  // it, GenericError replaces it and the final Ok leaves that.
  const Case cases[] = {
      {"nothing called", {}, Ok},
      {"successes only", {Ok, Ok}, Ok},
      {"a failure then a success", {InvalidParameter, Ok}, InvalidParameter},
      {"two failures", {InvalidParameter, FontFamilyNotFound}, FontFamilyNotFound},
      {"failure, success, failure", {OutOfMemory, Ok, GenericError, Ok}, GenericError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keeper keeper;
    // Keep returns the status of this very call, even when the stored one differs, so a caller can
    // test the result in place.
    for (Status s : c.calls) EXPECT_EQ(keeper.Keep(s), s);
    EXPECT_EQ(keeper.LastStatus(), c.kept);
  }
}

class DrawingFontTest : public ::testing::Test {
 protected:
  // Width of the measured text in the font.
  float Width(const GdiPlusFont& font, const char16_t* text) {
    RectF bounds{};
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(MeasureText(graphics_.get(), text, -1, font.get(), nullptr, PointF{0, 0}, &bounds), Ok);
    return bounds.Width;
  }

  // Members are built top down and destroyed bottom up, so GDI+ runs before the graphics object
  // exists and until after it is gone. Keep the session first.
  GdiplusSession session_;
  BackBuffer buffer_{120, 40, White};
  GdiPlusGraphics graphics_{buffer_.dc()};
};

TEST_F(DrawingFontTest, MissingFamilyFallsBackToSansSerif) {
  GdiPlusFont missing = CreateGdiPlusFont(u"No Such Family Trivo", 14, kFontRegular, kFontUnitPixel);
  ASSERT_TRUE(missing.ok());
  EXPECT_EQ(missing.LastStatus(), Ok);

  GpFontFamily* sans = nullptr;
  ASSERT_EQ(GdipGetGenericFontFamilySansSerif(&sans), Ok);
  GpFont* reference = nullptr;
  ASSERT_EQ(GdipCreateFont(sans, 14, 0, UnitPixel, &reference), Ok);
  // A font stays valid once the family object it was made from is deleted.
  GdipDeleteFontFamily(sans);
  GdiPlusFont sans_font(reference, Ok);
  const char16_t* sample = u"Crossover 1234";
  EXPECT_FLOAT_EQ(Width(missing, sample), Width(sans_font, sample));
}

TEST_F(DrawingFontTest, StyleUnitAndSizeShapeTheFont) {
  GdiPlusFont pixels = CreateGdiPlusFont(u"Arial", 12, kFontRegular, kFontUnitPixel);
  GdiPlusFont points = CreateGdiPlusFont(u"Arial", 12, kFontRegular, kFontUnitPoint);
  GdiPlusFont bold = CreateGdiPlusFont(u"Arial", 12, kFontBold, kFontUnitPixel);
  ASSERT_TRUE(pixels.ok() && points.ok() && bold.ok());
  // Glyph widths may be rounded to pixels, so the ratio is only roughly 1.333; the tolerance
  // accepts about 1.25 to 1.41.
  const char16_t* sample = u"Filter Protorype";
  // 12 points are 16 pixels at 96 dots per inch.
  EXPECT_NEAR(Width(points, sample) / Width(pixels, sample), 16.0 / 12.0, 0.08);
  EXPECT_GT(Width(bold, sample), Width(pixels, sample));
}

TEST_F(DrawingFontTest, FontThatCannotBeMadeKeepsTheLastAttemptsStatus) {
  // NAN compares false with everything, so a check such as size <= 0 alone would let it through.
  const float sizes[] = {0.0f, -3.0f, NAN};
  for (float size : sizes) {
    SCOPED_TRACE(size);
    GdiPlusFont font = CreateGdiPlusFont(u"Arial", size, kFontRegular, kFontUnitPixel);
    EXPECT_FALSE(font.ok());
    EXPECT_EQ(font.get(), nullptr);
    EXPECT_EQ(font.LastStatus(), InvalidParameter);
  }
}

TEST_F(DrawingFontTest, MeasuredBoundsHoldTheDrawnInk) {
  GdiPlusFont font = CreateGdiPlusFont(u"Arial", 16, kFontRegular, kFontUnitPixel);
  GdiPlusSolidBrush black(0xFF000000);
  const PointF origin{10, 8};
  RectF bounds{};
  const char16_t* text = u"Mute 48";
  ASSERT_EQ(MeasureText(graphics_.get(), text, -1, font.get(), nullptr, origin, &bounds), Ok);
  EXPECT_FLOAT_EQ(bounds.X, origin.X);
  EXPECT_FLOAT_EQ(bounds.Y, origin.Y);
  EXPECT_GT(bounds.Width, 30.0f);
  EXPECT_GE(bounds.Height, 16.0f);

  // A layout rectangle of zero width and height gives GDI+ only a starting point: the text is
  // neither wrapped nor cut to it.
  const RectF layout{origin.X, origin.Y, 0, 0};
  ASSERT_EQ(GdipDrawString(graphics_.get(), text, -1, font.get(), &layout, nullptr, black.get()), Ok);
  int inked = 0;
  for (int y = 0; y < buffer_.height(); ++y)
    for (int x = 0; x < buffer_.width(); ++x) {
      // Pixel values carry no alpha here, so white is 0xFFFFFF and not the 0xFFFFFFFF the buffer
      // was filled with.
      if (buffer_.Pixel(x, y) == 0xFFFFFF) continue;
      ++inked;
      // Rounding outwards plus one pixel leaves room for smoothed glyph edges.
      EXPECT_GE(x, std::floor(bounds.X) - 1) << x << "," << y;
      EXPECT_LE(x, std::ceil(bounds.X + bounds.Width) + 1) << x << "," << y;
      EXPECT_GE(y, std::floor(bounds.Y) - 1) << x << "," << y;
      EXPECT_LE(y, std::ceil(bounds.Y + bounds.Height) + 1) << x << "," << y;
    }
  // Without this a blank buffer would pass, since the bounds are checked only for inked pixels.
  EXPECT_GT(inked, 20);
}

TEST_F(DrawingFontTest, MeasuringGrowsWithTheTextAndReportsFailures) {
  GdiPlusFont font = CreateGdiPlusFont(u"Arial", 10, kFontRegular, kFontUnitPixel);
  GdiPlusStringFormat centred(StringAlignmentCenter);
  RectF one{}, two{};
  ASSERT_EQ(MeasureText(graphics_.get(), u"0000", -1, font.get(), centred.get(), PointF{50, 0}, &one), Ok);
  // The length is given as 8 here and as -1, up to the terminator, above; both forms must measure
  // alike.
  ASSERT_EQ(MeasureText(graphics_.get(), u"00000000", 8, font.get(), centred.get(), PointF{50, 0}, &two), Ok);
  EXPECT_NEAR(two.Width, 2 * one.Width, 2.0);
  // Centred on the origin.
  EXPECT_NEAR(one.X + one.Width / 2, 50.0f, 1.0f);

  // Non-zero start values show that a failed call clears the rectangle instead of leaving it
  // alone.
  RectF failed{1, 2, 3, 4};
  EXPECT_NE(MeasureText(nullptr, u"0", -1, font.get(), nullptr, PointF{0, 0}, &failed), Ok);
  EXPECT_EQ(failed.Width, 0.0f);
  EXPECT_EQ(failed.X, 0.0f);
}

}  // namespace
}  // namespace trivo

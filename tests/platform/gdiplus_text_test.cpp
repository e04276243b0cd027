// Strings drawn and measured through pango: wider text measures wider, the
// format's alignment places the ink around the layout point, units convert,
// and a family that is not installed is reported so the caller falls back.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/gdiplus/gdiplus.h"
#include "support/gdiplus_canvas.h"

namespace {

using namespace platform;
using trivo::gdiplus_test::Brush;
using trivo::gdiplus_test::Canvas;
using trivo::gdiplus_test::Channel;
using trivo::gdiplus_test::GdiplusSession;

// Measures and draws strings through the flat GDI+ calls and judges the result from returned
// bounds and from canvas pixels. The fixture holds one session and one canvas per test. Measure
// works on that canvas, while tests that draw several cases build a fresh canvas for each so that
// ink does not carry over. Font and Format own their handles and release them at scope exit,
// before the fixture ends the session. A font whose family is missing takes the generic sans serif
// instead, so a test reads the font's status, not the family lookup, to learn whether it can go
// on.
struct Font {
  Font(const char16_t* family_name, float size, INT style, Unit unit) {
    // The result of this lookup is not kept. On failure the generic family fills the same member,
    // so the destructor frees whichever one was obtained.
    if (GdipCreateFontFamilyFromName(family_name, nullptr, &family) != Ok) {
      GdipGetGenericFontFamilySansSerif(&family);
    }
    status = GdipCreateFont(family, size, style, unit, &font);
  }
  ~Font() {
    // Released in the reverse order of creation. Each handle is tested because a failed creation
    // can leave it null.
    if (font) GdipDeleteFont(font);
    if (family) GdipDeleteFontFamily(family);
  }
  GpFontFamily* family = nullptr;
  GpFont* font = nullptr;
  // Result of GdipCreateFont alone: it can be Ok although the requested family was missing.
  Status status = GenericError;
};

struct Format {
  explicit Format(StringAlignment align) {
    // EXPECT, not ASSERT: a fatal googletest assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_EQ(GdipCreateStringFormat(0, LANG_NEUTRAL, &format), Ok);
    EXPECT_EQ(GdipSetStringFormatAlign(format, align), Ok);
  }
  ~Format() { GdipDeleteStringFormat(format); }
  GpStringFormat* format = nullptr;
};

// googletest builds a new fixture object for each test, so the shared canvas starts fresh every
// time.
class GdiplusText : public ::testing::Test {
 protected:
  // Returns the bounds of a null-terminated string (length -1) on the fixture's canvas. The
  // default layout has no width or height, so it acts as a point at the origin instead of a box.
  RectF Measure(const char16_t* text, const Font& font, const RectF& layout = {0, 0, 0, 0},
                GpStringFormat* format = nullptr) {
    RectF bounds{};
    EXPECT_EQ(GdipMeasureString(canvas_.graphics(), text, -1, font.font, &layout, format, &bounds, nullptr,
                                nullptr),
              Ok);
    return bounds;
  }

  // Must stay above the canvas: members are built in this order and destroyed in reverse, so the
  // session is running for the canvas's whole life.
  GdiplusSession session_;
  Canvas canvas_{200, 60};
};

TEST_F(GdiplusText, AWiderStringMeasuresWider) {
  Font font(u"Verdana", 12, FontStyleRegular, UnitPixel);
  ASSERT_EQ(font.status, Ok);
  struct Case {
    const char16_t* shorter;
    const char16_t* longer;
  };
  // The last pair has one character on each side, so it passes only if widths come from the glyphs
  // and not from a character count.
  for (const Case c : {Case{u"i", u"iiii"}, Case{u"0.0", u"-18.0"}, Case{u"Hello", u"Hello, world"},
                       Case{u"l", u"W"}}) {
    const RectF a = Measure(c.shorter, font);
    const RectF b = Measure(c.longer, font);
    EXPECT_GT(a.Width, 0);
    EXPECT_GT(b.Width, a.Width);
    EXPECT_FLOAT_EQ(a.Height, b.Height) << "one line each";
    EXPECT_GE(a.Height, 12.0f) << "a line is at least the em size";
    // The upper limit is 19.2 pixels for this 12 pixel font, which a second line would exceed.
    EXPECT_LE(a.Height, 12.0f * 1.6f);
  }
  // The temporary Font lives until the end of the full expression, so its handle is still valid
  // while Measure runs.
  const RectF bold = Measure(u"Hello", Font(u"Verdana", 12, FontStyleBold, UnitPixel));
  EXPECT_GT(bold.Width, Measure(u"Hello", font).Width);
}

TEST_F(GdiplusText, PointsAreThreeQuartersOfAPixelEach) {
  // 12 points at 96 dots per inch are 16 pixels.
  Font points(u"Palatino", 12, FontStyleRegular, UnitPoint);
  // 12 * 96 / 72 = 16, so both fonts must give the same bounds for the same string.
  Font pixels(u"Palatino", 16, FontStyleRegular, UnitPixel);
  const RectF a = Measure(u"Palatino 16", points);
  const RectF b = Measure(u"Palatino 16", pixels);
  EXPECT_FLOAT_EQ(a.Width, b.Width);
  EXPECT_FLOAT_EQ(a.Height, b.Height);
}

TEST_F(GdiplusText, AlignmentPlacesTheInkAroundTheLayoutPoint) {
  Font font(u"Arial", 16, FontStyleRegular, UnitPixel);
  ASSERT_EQ(font.status, Ok);
  Brush brush(0xFF000000);
  struct Case {
    StringAlignment align;
  };
  for (StringAlignment align : {StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar}) {
    Canvas canvas(200, 60);
    Format format(align);
    // With no width or height there is no box to align in: the text starts at x = 100, is centred
    // on it or ends at it.
    const RectF at{100, 20, 0, 0};
    ASSERT_EQ(GdipDrawString(canvas.graphics(), u"HHHH", -1, font.font, &at, format.format, brush.get()), Ok);
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(canvas.InkBounds(0.3, left, top, right, bottom));
    const RectF measured = Measure(u"HHHH", font, at, format.format);
    switch (align) {
      case StringAlignmentNear:
        // Ink may sit slightly inside the measured box because glyphs have side bearings, so it
        // gets 3 pixels of tolerance while the measured position gets 0.01.
        EXPECT_NEAR(left, 100, 3);
        EXPECT_NEAR(measured.X, 100, 0.01);
        break;
      case StringAlignmentCenter:
        // right is the last inked column, so the ink's far edge is right + 1. Ink from 80 to 119
        // gives (80 + 119 + 1) / 2 = 100.
        EXPECT_NEAR((left + right + 1) / 2.0, 100, 1.5);
        EXPECT_NEAR(measured.X + measured.Width / 2, 100, 0.01);
        break;
      case StringAlignmentFar:
        EXPECT_NEAR(right + 1, 100, 3);
        EXPECT_NEAR(measured.X + measured.Width, 100, 0.01);
        break;
    }
    EXPECT_GE(top, 20) << "the text hangs below the layout point";
    EXPECT_LE(bottom, 20 + measured.Height);
    EXPECT_GT(right - left, 20) << "four capitals of 16 pixels";
  }
}

TEST_F(GdiplusText, ALayoutRectangleAlignsAndClips) {
  Font font(u"Verdana", 14, FontStyleRegular, UnitPixel);
  Brush brush(0xFF000000);
  Format format(StringAlignmentFar);
  // Line alignment is the vertical counterpart of the horizontal alignment that Format sets.
  ASSERT_EQ(GdipSetStringFormatLineAlign(format.format, StringAlignmentCenter), Ok);
  const RectF box{20, 10, 120, 40};
  ASSERT_EQ(GdipDrawString(canvas_.graphics(), u"AB", -1, font.font, &box, format.format, brush.get()), Ok);
  int left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(canvas_.InkBounds(0.3, left, top, right, bottom));
  // The box runs from 20 to 20 + 120 = 140 across and from 10 to 50 down, with its middle at 30.
  EXPECT_NEAR(right + 1, 140, 3) << "far edge of the box";
  EXPECT_NEAR((top + bottom + 1) / 2.0, 30, 3) << "centred in the box's height";

  Canvas clipped(200, 60);
  // Only 6 pixels high for a 14 pixel font, so the glyphs cannot fit and ink may appear only in
  // rows 10 to 15.
  const RectF small{20, 10, 120, 6};
  Format near(StringAlignmentNear);
  ASSERT_EQ(GdipDrawString(clipped.graphics(), u"Tall text", -1, font.font, &small, near.format, brush.get()), Ok);
  ASSERT_TRUE(clipped.InkBounds(0.01, left, top, right, bottom));
  EXPECT_GE(top, 10);
  EXPECT_LT(bottom, 16) << "nothing below the box";
}

TEST_F(GdiplusText, TextTakesTheBrushColour) {
  Font font(u"Arial", 30, FontStyleBold, UnitPixel);
  Brush brush(0xFF7878FF);
  Canvas canvas(100, 50, 0xFF000000);
  // Grey antialiasing applies one coverage to all three channels, so a partly covered pixel is a
  // darker shade of the brush colour without coloured fringes.
  ASSERT_EQ(GdipSetTextRenderingHint(canvas.graphics(), TextRenderingHintAntiAliasGridFit), Ok);
  const RectF at{5, 5, 0, 0};
  ASSERT_EQ(GdipDrawString(canvas.graphics(), u"I", -1, font.font, &at, nullptr, brush.get()), Ok);
  int brightest = 0;
  ARGB colour = 0;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 100; ++x) {
      const ARGB p = canvas.Pixel(x, y);
      // The brush's low byte is 0xFF and the background is black, so this channel grows with
      // coverage. Its maximum marks the best covered pixel, whose whole colour is then compared
      // with the brush.
      if (Channel(p, 0) > brightest) {
        brightest = Channel(p, 0);
        colour = p;
      }
    }
  }
  EXPECT_EQ(colour, 0xFF7878FFu) << "the stem of a bold I is fully covered";
}

std::string FamilyName(const GpFontFamily* family) {
  // GdipGetFamilyName takes no buffer size, so the array must have room for the longest name: 32
  // units, the LF_FACESIZE of Windows.
  WCHAR name[32] = {};
  EXPECT_EQ(GdipGetFamilyName(family, name, LANG_NEUTRAL), Ok);
  std::string out;
  // Keeps the low byte of each UTF-16 unit, which is right for ASCII names only.
  for (const WCHAR* p = name; *p; ++p) out += static_cast<char>(*p);
  return out;
}

// The family fontconfig itself picks for a generic name.
std::string FontconfigChoice(const char* generic) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(generic));
  // Both substitutions must run before FcFontMatch: they add the configured aliases and the
  // default values that the match depends on.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* family = nullptr;
  std::string out;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    // The string belongs to the matched pattern, so it is copied before that pattern is destroyed.
    out = reinterpret_cast<const char*>(family);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return out;
}

TEST_F(GdiplusText, FamiliesResolveOrReportThatTheyAreMissing) {
  struct Case {
    const char16_t* name;
    Status status;
  };
  const Case cases[] = {
      {u"Palatino", Ok}, {u"Verdana", Ok}, {u"Arial", Ok}, {u"arial", Ok}, {u"DejaVu Sans", Ok},
      {u"No Such Family Xq", FontFamilyNotFound}, {u"", FontFamilyNotFound},
  };
  for (const Case& c : cases) {
    // Starts as a non-null dummy, so a null afterwards proves that the failing call cleared it.
    GpFontFamily* family = reinterpret_cast<GpFontFamily*>(1);
    EXPECT_EQ(GdipCreateFontFamilyFromName(c.name, nullptr, &family), c.status);
    if (c.status == Ok) {
      ASSERT_NE(family, nullptr);
      GdipDeleteFontFamily(family);
    } else {
      EXPECT_EQ(family, nullptr);
    }
  }
  GpFontFamily* sans = nullptr;
  ASSERT_EQ(GdipGetGenericFontFamilySansSerif(&sans), Ok);
  // The generic family depends on the machine, so the expected name is asked of fontconfig instead
  // of being written here.
  EXPECT_EQ(FamilyName(sans), FontconfigChoice("sans-serif"));
  GdipDeleteFontFamily(sans);
}

TEST_F(GdiplusText, TheFallbackFamilyDrawsLikeTheGenericSansSerif) {
  // The widgets' fallback: a missing family is replaced by the generic one.
  Font missing(u"No Such Family Xq", 13, FontStyleRegular, UnitPixel);
  ASSERT_EQ(missing.status, Ok);
  GpFontFamily* sans = nullptr;
  ASSERT_EQ(GdipGetGenericFontFamilySansSerif(&sans), Ok);
  GpFont* reference = nullptr;
  ASSERT_EQ(GdipCreateFont(sans, 13, FontStyleRegular, UnitPixel, &reference), Ok);
  RectF a{}, b{};
  const RectF at{0, 0, 0, 0};
  ASSERT_EQ(GdipMeasureString(canvas_.graphics(), u"Fallback text", -1, missing.font, &at, nullptr, &a, nullptr, nullptr), Ok);
  ASSERT_EQ(GdipMeasureString(canvas_.graphics(), u"Fallback text", -1, reference, &at, nullptr, &b, nullptr, nullptr), Ok);
  // Equal widths for the same text and size serve as the sign that both fonts use the same family.
  EXPECT_FLOAT_EQ(a.Width, b.Width);
  GdipDeleteFont(reference);
  GdipDeleteFontFamily(sans);
}

TEST_F(GdiplusText, FontArgumentsAreChecked) {
  GpFontFamily* sans = nullptr;
  ASSERT_EQ(GdipGetGenericFontFamilySansSerif(&sans), Ok);
  struct Case {
    float size;
    INT style;
    Unit unit;
    Status status;
  };
  const Case cases[] = {
      {8, FontStyleRegular, UnitPoint, Ok}, {5, FontStyleBold, UnitPixel, Ok},
      {0, FontStyleRegular, UnitPixel, InvalidParameter}, {-3, FontStyleRegular, UnitPixel, InvalidParameter},
      {8, FontStyleRegular, UnitDisplay, InvalidParameter}, {8, 0x40, UnitPixel, InvalidParameter},
  };
  // The refused cases are a zero and a negative size, a unit that fonts do not accept and a style
  // bit outside the known flags.
  for (const Case& c : cases) {
    GpFont* font = nullptr;
    EXPECT_EQ(GdipCreateFont(sans, c.size, c.style, c.unit, &font), c.status) << c.size;
    EXPECT_EQ(font != nullptr, c.status == Ok);
    if (font) GdipDeleteFont(font);
  }
  GdipDeleteFontFamily(sans);
}

}  // namespace

namespace {

TEST_F(GdiplusText, RenderingHintsChooseHowGlyphEdgesAreCovered) {
  struct Case {
    TextRenderingHint hint;
    bool partial;  // partly covered pixels (grey or coloured fringes)
  };
  const Case cases[] = {
      {TextRenderingHintSingleBitPerPixelGridFit, false},
      {TextRenderingHintSingleBitPerPixel, false},
      {TextRenderingHintAntiAliasGridFit, true},
      {TextRenderingHintAntiAlias, true},
      {TextRenderingHintClearTypeGridFit, true},
  };
  Font font(u"Verdana", 15, FontStyleRegular, UnitPixel);
  Brush brush(0xFF000000);
  for (const Case& c : cases) {
    Canvas canvas(120, 30);
    ASSERT_EQ(GdipSetTextRenderingHint(canvas.graphics(), c.hint), Ok);
    const RectF at{4, 4, 0, 0};
    ASSERT_EQ(GdipDrawString(canvas.graphics(), u"Slope 24 dB", -1, font.font, &at, nullptr, brush.get()), Ok);
    int partial = 0, full = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 120; ++x) {
        const ARGB p = canvas.Pixel(x, y);
        // Channels are counted one by one because sub-pixel rendering covers them differently: a
        // black pixel adds 3 to full, and a coloured fringe can add to both counters.
        for (int shift : {16, 8, 0}) {
          const int v = Channel(p, shift);
          if (v == 0) ++full;
          // Values within 10 of black or white do not count as partial, so slight rounding does
          // not look like antialiasing.
          if (v > 10 && v < 245) ++partial;
        }
      }
    }
    EXPECT_GT(full, 20) << c.hint;
    EXPECT_EQ(partial > 0, c.partial) << c.hint;
  }
  Canvas canvas(4, 4);
  // ClearTypeGridFit is 5, the last hint, so 6 is the first value past the enumeration.
  EXPECT_EQ(GdipSetTextRenderingHint(canvas.graphics(), static_cast<TextRenderingHint>(6)), InvalidParameter);
}

}  // namespace

// Lines, curves and filled areas checked against geometry: where a pen of a
// given width must land (a pixel's centre lies on integer coordinates), the
// area a shape covers under a world transform, and where the clip cuts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/gdiplus/gdiplus.h"
#include "support/gdiplus_canvas.h"

namespace {

using namespace platform;
using trivo::gdiplus_test::Brush;
using trivo::gdiplus_test::Canvas;
using trivo::gdiplus_test::Channel;
using trivo::gdiplus_test::GdiplusSession;
using trivo::gdiplus_test::Pen;

constexpr double kPi = 3.14159265358979323846;

// Overlap of the pixel row or column `index` (covering index - 0.5 to
// index + 0.5) with the band [low, high].
double Overlap(int index, double low, double high) {
  const double a = std::max(low, index - 0.5);
  const double b = std::min(high, index + 0.5);
  return std::max(0.0, b - a);
}

class GdiplusPaths : public ::testing::Test {
 protected:
  GdiplusSession session_;
};

TEST_F(GdiplusPaths, FractionalPensCoverTheRowsTheirWidthSpans) {
  struct Case {
    bool vertical;
    float at;       // y of a horizontal line, x of a vertical one (world)
    float width;    // pen width in its unit
    Unit unit;
    float scale;    // world scale (both axes)
    ARGB colour;
  };
  const Case cases[] = {
      {false, 10.0f, 1.0f, UnitWorld, 1.0f, 0xFF000000},
      {false, 10.0f, 1.5f, UnitWorld, 1.0f, 0xFF000000},
      {false, 10.5f, 1.0f, UnitWorld, 1.0f, 0xFF000000},
      {false, 10.25f, 2.5f, UnitWorld, 1.0f, 0xFF000000},
      {true, 20.0f, 3.25f, UnitWorld, 1.0f, 0xFF000000},
      {true, 20.75f, 1.75f, UnitWorld, 1.0f, 0x80000000},  // half-transparent pen
      {false, 5.0f, 1.5f, UnitWorld, 2.0f, 0xFF000000},    // width scales with the world
      {false, 5.0f, 1.5f, UnitPixel, 2.0f, 0xFF000000},    // pixel width does not
  };
  for (const Case& c : cases) {
    Canvas canvas(40, 40);
    Pen pen(c.colour, c.width, c.unit);
    ASSERT_EQ(GdipScaleWorldTransform(canvas.graphics(), c.scale, c.scale, MatrixOrderPrepend), Ok);
    const float far = 36.0f / c.scale;
    const float near = 4.0f / c.scale;
    if (c.vertical) {
      ASSERT_EQ(GdipDrawLine(canvas.graphics(), pen.pen, c.at, near, c.at, far), Ok);
    } else {
      ASSERT_EQ(GdipDrawLine(canvas.graphics(), pen.pen, near, c.at, far, c.at), Ok);
    }
    const double centre = c.at * c.scale;
    const double half = (c.unit == UnitPixel ? c.width : c.width * c.scale) / 2;
    const double alpha = (c.colour >> 24) / 255.0;
    for (int i = 0; i < 40; ++i) {
      const double expected = alpha * Overlap(i, centre - half, centre + half);
      const double ink = c.vertical ? canvas.Ink(i, 20) : canvas.Ink(20, i);
      EXPECT_NEAR(ink, expected, 0.07) << "line at " << c.at << " width " << c.width << " scale "
                                       << c.scale << ", pixel " << i;
    }
  }
}

TEST_F(GdiplusPaths, PenColourAndAlphaBlendOverTheBackground) {
  Canvas canvas(20, 20, 0xFF0000FF);  // blue
  Pen pen(0x80FF0000, 3.0f);          // half-transparent red
  ASSERT_EQ(GdipDrawLineI(canvas.graphics(), pen.pen, 2, 10, 18, 10), Ok);
  const ARGB mixed = canvas.Pixel(10, 10);
  EXPECT_NEAR(Channel(mixed, 16), 128, 2);
  EXPECT_NEAR(Channel(mixed, 0), 127, 2);
  EXPECT_EQ(Channel(mixed, 8), 0);
  EXPECT_EQ(canvas.Pixel(10, 14), 0xFF0000FFu) << "outside the 3-pixel band";
}

TEST_F(GdiplusPaths, SmoothingModeSwitchesAntiAliasingOfEdges) {
  struct Case {
    SmoothingMode mode;
    bool partial;  // partly covered pixels expected
  };
  for (const Case c : {Case{SmoothingModeAntiAlias, true}, Case{SmoothingModeHighQuality, true},
                       Case{SmoothingModeNone, false}, Case{SmoothingModeDefault, false}}) {
    Canvas canvas(30, 30);
    Pen pen(0xFF000000, 1.5f);
    ASSERT_EQ(GdipSetSmoothingMode(canvas.graphics(), c.mode), Ok);
    ASSERT_EQ(GdipDrawLine(canvas.graphics(), pen.pen, 2.3f, 3.1f, 27.6f, 26.2f), Ok);
    int partial = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const double ink = canvas.Ink(x, y);
        if (ink > 0.05 && ink < 0.95) ++partial;
      }
    }
    EXPECT_EQ(partial > 0, c.partial) << c.mode;
  }
}

TEST_F(GdiplusPaths, CurvesOfTensionZeroAreStraightSegments) {
  // Through (5,5), (45,5), (45,35): a cardinal spline of tension 0.5 swings
  // above y = 5 before the corner (to about y = 2.9 near x = 37); straight
  // segments stay on the line.
  const GpPointF points[] = {{5, 5}, {45, 5}, {45, 35}};
  struct Case {
    float tension;
    bool swings;
  };
  for (const Case c : {Case{0.0f, false}, Case{0.5f, true}}) {
    Canvas canvas(50, 40);
    Pen pen(0xFF000000, 1.0f);
    ASSERT_EQ(GdipDrawCurve2(canvas.graphics(), pen.pen, points, 3, c.tension), Ok);
    EXPECT_EQ(canvas.Ink(37, 3) > 0.3, c.swings) << c.tension;
    if (!c.swings) {
      for (int x = 6; x <= 44; ++x) EXPECT_GT(canvas.Ink(x, 5), 0.9) << "on the first segment at " << x;
      for (int y = 6; y <= 34; ++y) EXPECT_GT(canvas.Ink(45, y), 0.9) << "on the second segment at " << y;
      EXPECT_LT(canvas.Ink(30, 4), 0.05);
      EXPECT_LT(canvas.Ink(40, 20), 0.05) << "no shortcut across the corner";
    }
  }
  Canvas canvas(10, 10);
  Pen pen(0xFF000000, 1.0f);
  EXPECT_EQ(GdipDrawCurve2(canvas.graphics(), pen.pen, points, 1, 0.0f), InvalidParameter);
  const GpPointF bad[] = {{1, 1}, {NAN, 2}};
  EXPECT_EQ(GdipDrawCurve2(canvas.graphics(), pen.pen, bad, 2, 0.0f), InvalidParameter);
  EXPECT_DOUBLE_EQ(canvas.InkedArea(), 0.0) << "refused points draw nothing";
}

// A five-pointed star drawn as one self-crossing pentagon (each vertex joined
// to the next but one), outer radius `radius`, centred at the origin.
std::vector<GpPointF> Pentagram(double radius) {
  std::vector<GpPointF> points;
  for (int k = 0; k < 5; ++k) {
    const double angle = -kPi / 2 + k * 4 * kPi / 5;
    points.push_back({static_cast<REAL>(radius * std::cos(angle)), static_cast<REAL>(radius * std::sin(angle))});
  }
  return points;
}

// Areas of the star: its outline (a decagon, what the winding rule fills)
// and the inner pentagon (which the alternate rule leaves open).
double StarOutlineArea(double radius) {
  const double inner = radius * std::cos(2 * kPi / 5) / std::cos(kPi / 5);
  return 10 * 0.5 * radius * inner * std::sin(kPi / 5);
}
double InnerPentagonArea(double radius) {
  const double inner = radius * std::cos(2 * kPi / 5) / std::cos(kPi / 5);
  return 2.5 * inner * inner * std::sin(2 * kPi / 5);
}

TEST_F(GdiplusPaths, FilledClosedCurvesCoverTheirAreaUnderTheWorldTransform) {
  constexpr double kRadius = 10;
  struct Case {
    const char* what;
    FillMode mode;
    float sx, sy, degrees;
    double area;          // world area
    bool centre_filled;
  };
  const double outline = StarOutlineArea(kRadius);
  const Case cases[] = {
      {"winding, scaled", FillModeWinding, 3.0f, 3.0f, 0.0f, outline, true},
      {"alternate, scaled", FillModeAlternate, 3.0f, 3.0f, 0.0f, outline - InnerPentagonArea(kRadius), false},
      {"winding, rotated and stretched", FillModeWinding, 3.5f, 2.0f, 30.0f, outline, true},
  };
  for (const Case& c : cases) {
    Canvas canvas(100, 100);
    Brush brush(0xFF000000);
    GpGraphics* g = canvas.graphics();
    ASSERT_EQ(GdipTranslateWorldTransform(g, 50, 50, MatrixOrderPrepend), Ok);
    ASSERT_EQ(GdipScaleWorldTransform(g, c.sx, c.sy, MatrixOrderPrepend), Ok);
    ASSERT_EQ(GdipRotateWorldTransform(g, c.degrees, MatrixOrderPrepend), Ok);
    const std::vector<GpPointF> star = Pentagram(kRadius);
    ASSERT_EQ(GdipFillClosedCurve2(g, brush.get(), star.data(), 5, 0.0f, c.mode), Ok);
    const double expected = c.area * c.sx * c.sy;
    EXPECT_NEAR(canvas.InkedArea(), expected, expected * 0.01) << c.what;
    EXPECT_EQ(canvas.Ink(50, 50) > 0.9, c.centre_filled) << c.what;
    EXPECT_LT(canvas.Ink(2, 2), 0.01) << c.what;
  }
}

TEST_F(GdiplusPaths, RectanglesAndEllipsesCoverTheirArea) {
  struct Case {
    bool ellipse;
    float x, y, w, h;
    double area;
  };
  const Case cases[] = {
      {false, 10, 10, 20, 15, 300.0},
      {false, 10.5f, 3.25f, 7.5f, 30.5f, 7.5 * 30.5},
      {true, 5, 5, 30, 20, kPi * 15 * 10},
      {true, 20, 12.5f, 6, 6, kPi * 9},  // a marker-sized dot
  };
  for (const Case& c : cases) {
    Canvas canvas(50, 50);
    Brush brush(0xFF000000);
    const Status status = c.ellipse ? GdipFillEllipse(canvas.graphics(), brush.get(), c.x, c.y, c.w, c.h)
                                    : GdipFillRectangle(canvas.graphics(), brush.get(), c.x, c.y, c.w, c.h);
    ASSERT_EQ(status, Ok);
    EXPECT_NEAR(canvas.InkedArea(), c.area, c.area * 0.02 + 0.5) << c.x << "," << c.y;
    // The centre of the shape is fully inside.
    EXPECT_GT(canvas.Ink(static_cast<int>(std::lround(c.x + c.w / 2)), static_cast<int>(std::lround(c.y + c.h / 2))), 0.95);
  }
}

TEST_F(GdiplusPaths, ClipRectanglesLimitDrawingToWholePixels) {
  struct Case {
    float tx;             // world translation in force when the clip is set
    CombineMode second;   // how a second clip (20,0)-(40,40) combines
    int left, right;      // expected inked columns (inclusive), -1: none
  };
  const Case cases[] = {
      {0, CombineModeIntersect, 20, 29},
      {5, CombineModeIntersect, 20, 34},
      {0, CombineModeReplace, 20, 39},
  };
  for (const Case& c : cases) {
    Canvas canvas(40, 40);
    Brush brush(0xFF000000);
    GpGraphics* g = canvas.graphics();
    ASSERT_EQ(GdipTranslateWorldTransform(g, c.tx, 0, MatrixOrderPrepend), Ok);
    ASSERT_EQ(GdipSetClipRect(g, 10, 10, 20, 20, CombineModeReplace), Ok);
    ASSERT_EQ(GdipResetWorldTransform(g), Ok);
    ASSERT_EQ(GdipSetClipRectI(g, 20, 0, 20, 40, c.second), Ok);
    ASSERT_EQ(GdipFillRectangle(g, brush.get(), -5, -5, 50, 50), Ok);
    const bool only_second = c.second == CombineModeReplace;
    for (int x = 0; x < 40; ++x) {
      const bool inside_x = x >= c.left && x <= c.right;
      EXPECT_NEAR(canvas.Ink(x, 20), inside_x ? 1.0 : 0.0, 1e-9) << "column " << x;
      EXPECT_NEAR(canvas.Ink(x, 5), inside_x && only_second ? 1.0 : 0.0, 1e-9) << "row 5, column " << x;
    }
  }
  Canvas canvas(10, 10);
  EXPECT_EQ(GdipSetClipRect(canvas.graphics(), 0, 0, 5, 5, CombineModeXor), NotImplemented);
  ASSERT_EQ(GdipSetClipRect(canvas.graphics(), 0, 0, 5, 5, CombineModeReplace), Ok);
  ASSERT_EQ(GdipResetClip(canvas.graphics()), Ok);
  ASSERT_EQ(GdipGraphicsClear(canvas.graphics(), 0xFF000000), Ok);
  EXPECT_DOUBLE_EQ(canvas.InkedArea(), 100.0) << "a reset clip lets everything through";
}

TEST_F(GdiplusPaths, WorldTransformsComposeInTheGivenOrder) {
  // translate(21, 82), scale(2, -1), translate(-1, 0) prepended in that order:
  // (x, y) -> (21 + 2 (x - 1), 82 - y). Appending the same three in reverse
  // gives the same matrix.
  struct Step {
    bool scale;
    float a, b;
  };
  const Step steps[] = {{false, 21, 82}, {true, 2, -1}, {false, -1, 0}};
  for (MatrixOrder order : {MatrixOrderPrepend, MatrixOrderAppend}) {
    Canvas canvas(4, 4);
    GpGraphics* g = canvas.graphics();
    for (int i = 0; i < 3; ++i) {
      const Step& s = steps[order == MatrixOrderPrepend ? i : 2 - i];
      ASSERT_EQ(s.scale ? GdipScaleWorldTransform(g, s.a, s.b, order)
                        : GdipTranslateWorldTransform(g, s.a, s.b, order), Ok);
    }
    GpMatrix* matrix = nullptr;
    ASSERT_EQ(GdipCreateMatrix(&matrix), Ok);
    ASSERT_EQ(GdipGetWorldTransform(g, matrix), Ok);
    REAL e[6];
    ASSERT_EQ(GdipGetMatrixElements(matrix, e), Ok);
    const REAL expected[6] = {2, 0, 0, -1, 19, 82};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(e[i], expected[i]) << "element " << i << " order " << order;
    GdipDeleteMatrix(matrix);
  }
}

}  // namespace

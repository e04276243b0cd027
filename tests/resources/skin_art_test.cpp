// What the skin's pictures must show for the controls to work: switch states
// that look different, an empty first filter-kind frame, images that are
// transparent around their shape, dark fields under white text, and knob
// bodies where the knobs turn.
#include <gtest/gtest.h>

#include "resources/skin_resources.h"
#include "support/skin_images.h"

namespace {

using trivo::resources_test::GdiplusSession;
using trivo::resources_test::LoadedBitmap;
using trivo::resources_test::LoadedPng;
using trivo::resources_test::Luminance;
using trivo::resources_test::TestModuleHandle;

class SkinArt : public ::testing::Test {
 protected:
  void SetUp() override { trivo::RegisterSkinResources(TestModuleHandle()); }
  void TearDown() override { trivo::UnregisterSkinResources(TestModuleHandle()); }
};

int DifferingPixels(const LoadedBitmap& bitmap, int frame_a, int frame_b, int frame_width) {
  int differing = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < frame_width; ++x) {
      differing +=
          bitmap.Pixel(frame_a * frame_width + x, y) != bitmap.Pixel(frame_b * frame_width + x, y);
    }
  }
  return differing;
}

TEST_F(SkinArt, TwoFrameButtonsShowTwoDifferentStates) {
  for (int id : {103, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
                 122, 123, 124, 125, 131, 132, 133, 135, 136, 137, 138, 139}) {
    LoadedBitmap bitmap(TestModuleHandle(), id);
    ASSERT_TRUE(bitmap.loaded()) << id;
    const int frame_width = bitmap.width() / 2;
    // A state change must be seen, not guessed: a tenth of the frame at least.
    EXPECT_GE(DifferingPixels(bitmap, 0, 1, frame_width) * 10, frame_width * bitmap.height())
        << "bitmap " << id;
  }
}

TEST_F(SkinArt, FilterKindFrameZeroIsEmptyAndTheShapesDiffer) {
  LoadedBitmap strip(TestModuleHandle(), 121);
  ASSERT_TRUE(strip.loaded());
  // Inside the field's frame, frame 0 is one flat colour below the top shade.
  const platform::COLORREF inside = strip.Pixel(6, 5);
  for (int y = 2; y < 9; ++y) {
    for (int x = 1; x < 12; ++x) EXPECT_EQ(strip.Pixel(x, y), inside) << x << "," << y;
  }
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b)
      EXPECT_GT(DifferingPixels(strip, a, b, 13), 4) << a << " vs " << b;
  }
  // High pass rises: its left end lies lower than its right end; low pass
  // the other way round. Brightest row of the first and last shape columns:
  auto brightest_row = [&strip](int frame, int column) {
    int best_row = -1;
    double best = -1.0;
    for (int y = 1; y < 9; ++y) {
      const double l = Luminance(strip.Pixel(frame * 13 + column, y));
      if (l > best) {
        best = l;
        best_row = y;
      }
    }
    return best_row;
  };
  EXPECT_GT(brightest_row(1, 2), brightest_row(1, 10)) << "high pass rises to the right";
  EXPECT_LT(brightest_row(2, 2), brightest_row(2, 10)) << "low pass falls to the right";
  EXPECT_EQ(brightest_row(4, 2), brightest_row(4, 10)) << "all pass is flat";
}

TEST_F(SkinArt, PngImagesAreTransparentAroundTheirShape) {
  GdiplusSession session;
  struct Case {
    int id, width, height;
  };
  for (const Case& c : {Case{108, 30, 28}, Case{130, 15, 15}, Case{145, 7, 7}}) {
    LoadedPng png(TestModuleHandle(), c.id);
    ASSERT_TRUE(png.loaded()) << c.id;
    for (const auto& corner : {std::pair{0, 0}, std::pair{c.width - 1, 0},
                               std::pair{0, c.height - 1}, std::pair{c.width - 1, c.height - 1}}) {
      EXPECT_EQ(png.Pixel(corner.first, corner.second) >> 24, 0u)
          << "PNG " << c.id << " corner " << corner.first << "," << corner.second;
    }
  }
  // The dot and the thumb are solid at their centre, where they mark the value.
  LoadedPng dot(TestModuleHandle(), 145);
  EXPECT_EQ(dot.Pixel(3, 3) >> 24, 0xFFu);
  LoadedPng thumb(TestModuleHandle(), 130);
  for (int x = 2; x < 13; ++x) EXPECT_EQ(thumb.Pixel(x, 7) >> 24, 0xFFu) << x;
}

TEST_F(SkinArt, TextFieldsAreDarkUnderWhiteText) {
  for (int id : {134, 142, 143}) {
    LoadedBitmap field(TestModuleHandle(), id);
    ASSERT_TRUE(field.loaded()) << id;
    double sum = 0.0;
    for (int y = 0; y < field.height(); ++y) {
      for (int x = 0; x < field.width(); ++x) sum += Luminance(field.Pixel(x, y));
    }
    EXPECT_LT(sum / (field.width() * field.height()), 0.15) << "bitmap " << id;
  }
}

TEST_F(SkinArt, KnobBodiesArePaintedUnderEveryKnob) {
  LoadedBitmap editor(TestModuleHandle(), 101);
  ASSERT_TRUE(editor.loaded());
  struct Square {
    int x, y;
  };
  const Square knobs[] = {{23, 197},  {87, 197},  {147, 197}, {211, 197}, {272, 197},
                          {336, 197}, {395, 197}, {459, 197}, {387, 322}};
  for (const Square& k : knobs) {
    // The body is lighter than the panel at the square's corner, and the
    // dot's circle (radius 10 around the centre) runs over it.
    const double panel = Luminance(editor.Pixel(k.x, k.y));
    const double left = Luminance(editor.Pixel(k.x + 14 - 6, k.y + 14));
    const double top = Luminance(editor.Pixel(k.x + 14, k.y + 14 - 9));
    EXPECT_NE(editor.Pixel(k.x + 14, k.y + 14), editor.Pixel(k.x, k.y)) << k.x << "," << k.y;
    EXPECT_GT(left, panel) << k.x << "," << k.y;
    EXPECT_GT(top, panel) << k.x << "," << k.y;
  }
}

}  // namespace

// The drawing helpers, the gain sliders and the read-outs on the library's
// real skin: the PNG images load with their sizes, every gain slider gets
// its window with the thumb at the middle, the read-out bitmaps show.
#include <gtest/gtest.h>

#include <memory>

#include "resources/skin_resources.h"
#include "resources/library_module.h"
#include "support/drawing_parent.h"
#include "widgets/gdiplus_bitmap.h"
#include "widgets/image_slider.h"
#include "widgets/text_line.h"

namespace trivo {
namespace {

using namespace platform;
using widget_test::ParentWindowTest;

class DrawingSkinTest : public ParentWindowTest {
 protected:
  void SetUp() override {
    ParentWindowTest::SetUp();
    RegisterSkinResources(SkinModule());
    SetLibraryModuleHandle(SkinModule());
  }
  void TearDown() override {
    ParentWindowTest::TearDown();
    UnregisterSkinResources(SkinModule());
  }
  static HINSTANCE SkinModule() {
    static char anchor;
    return reinterpret_cast<HINSTANCE>(&anchor);
  }
};

TEST_F(DrawingSkinTest, SkinPngImagesLoadWithTheirSizes) {
  struct Case {
    WORD id;
    UINT width, height;
  };
  const Case cases[] = {{108, 30, 28}, {130, 15, 15}, {145, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CGdiPlusBitmapResource image;
    ASSERT_TRUE(image.Load(c.id, "PNG", SkinModule()));
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
  }
  CGdiPlusBitmapResource missing;
  EXPECT_FALSE(missing.Load(101, "PNG", SkinModule()));  // a bitmap, not a PNG
  EXPECT_EQ(missing.bitmap(), nullptr);
}

TEST_F(DrawingSkinTest, EveryGainSliderShowsItsThumbAtTheMiddle) {
  const int xs[] = {59, 183, 308, 431};
  const WORD bitmaps[] = {129, 128, 127, 126};
  for (int band = 0; band < 4; ++band) {
    SCOPED_TRACE(band);
    ImageSlider slider(band, parent_, xs[band], 0, 0, 21, 56, bitmaps[band], 9, 8, 12, 49, -18, 18);
    ASSERT_NE(slider.window(), nullptr);
    EXPECT_EQ(slider.position(), 28);
    // The thumb covers rows 21 to 35 of its column; hiding it by disabling
    // changes exactly those rows.
    const std::vector<std::uint32_t> shown = ShownClient(slider.window());
    EnableWindow(slider.window(), FALSE);
    slider.SetValue(1);
    const std::vector<std::uint32_t> hidden = ShownClient(slider.window());
    int changed_rows_outside = 0, changed_inside = 0;
    for (int y = 0; y < 56; ++y) {
      const bool differs = shown[y * 21 + 11] != hidden[y * 21 + 11];
      if (y >= 21 && y <= 35) {
        changed_inside += differs;
      } else {
        changed_rows_outside += differs;
      }
    }
    EXPECT_EQ(changed_rows_outside, 0);
    EXPECT_GT(changed_inside, 5);
  }
}

TEST_F(DrawingSkinTest, ReadoutsShowTheirBitmapBehindTheText) {
  for (WORD bitmap : {142, 143}) {
    SCOPED_TRACE(bitmap);
    const int width = bitmap == 142 ? 17 : 33;
    TextLineWndGDIP empty(parent_, 9, 3, 61, 242, 61 + width, 254, bitmap, "", 1, 0xFFFFFFFF);
    TextLineWndGDIP line(parent_, 9, 3, 61, 262, 61 + width, 274, bitmap, "-3.5", 1, 0xFFFFFFFF);
    line.SetFont("Verdana", 5, 0);
    line.SetTextRenderingHint(5);
    line.Draw(true);
    const std::vector<std::uint32_t> background = ShownClient(empty.window());
    const std::vector<std::uint32_t> with_text = ShownClient(line.window());
    ASSERT_EQ(background.size(), static_cast<std::size_t>(width * 12));
    // Not a plain black background: the bitmap is there.
    int not_black = 0, differing = 0;
    for (std::size_t i = 0; i < background.size(); ++i) {
      not_black += background[i] != 0;
      differing += background[i] != with_text[i];
    }
    EXPECT_GT(not_black, width * 6);
    EXPECT_GT(differing, 5);
  }
}

}  // namespace
}  // namespace trivo

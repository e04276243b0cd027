// Every resource the editor, the display and the widgets load is in the skin
// with the size their positions assume, read back through the windowing
// layer as the widgets read it.
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "resources/skin_resources.h"
#include "support/skin_images.h"

namespace {

using trivo::resources_test::GdiplusSession;
using trivo::resources_test::LoadedBitmap;
using trivo::resources_test::LoadedPng;
using trivo::resources_test::TestModuleHandle;

// Loads each listed skin resource by its id and type and compares its size with a table, then
// checks that a withdrawn skin can no longer be found. The fixture registers the skin under the
// test module's handle before each test and withdraws it afterwards, so lookups work only in
// between. Bitmaps, PNG images and the icon are separate resource types, and each is read through
// its own loader.
class SkinResources : public ::testing::Test {
 protected:
  void SetUp() override { trivo::RegisterSkinResources(TestModuleHandle()); }
  void TearDown() override { trivo::UnregisterSkinResources(TestModuleHandle()); }
};

// One row per bitmap. The width covers all frames side by side, so a single frame is width /
// frames: the filter kind strip is 65 / 5 = 13 pixels wide per frame.
struct BitmapCase {
  int id;
  int width;  // the whole strip
  int height;
  int frames;
  const char* what;
};

// Sizes from the control layout: fixed where the layout states them, else
// the frame that fits between the control's neighbours (two frames side by
// side for check buttons and copy buttons, one for the title-bar buttons).
const BitmapCase kBitmaps[] = {
    {101, 513, 365, 1, "editor background"},
    {102, 491, 160, 1, "display background"},
    {103, 24, 12, 2, "display toggles at x 476 of 491 and y 146 of 160"},
    {109, 60, 16, 2, "bypass at (472, 338), right of the master field"},
    {110, 32, 16, 2, "crossover lock 1-2 at (123, 187) between knobs"},
    {111, 32, 16, 2, "crossover lock 2-3 at (248, 187)"},
    {112, 32, 16, 2, "crossover lock 3-4 at (374, 187), 21 pixels to the next knob"},
    {113, 52, 14, 2, "phase at y 291"},
    {114, 60, 24, 2, "link at (52, 331) between the channel buttons"},
    {115, 32, 14, 2, "band 1 active at (111, 274), band lock 17 rows below"},
    {116, 32, 14, 2, "band 2 active"},
    {117, 32, 14, 2, "band 3 active"},
    {118, 32, 14, 2, "band 4 active at (483, 273)"},
    {119, 44, 22, 2, "mute right at (147, 332)"},
    {120, 44, 22, 2, "mute left at (123, 332), 24 pixels to mute right"},
    {121, 65, 10, 5, "filter kind strip, five 13 x 10 frames"},
    {122, 32, 14, 2, "band 1 lock at (111, 291)"},
    {123, 32, 14, 2, "band 2 lock"},
    {124, 32, 14, 2, "band 3 lock"},
    {125, 32, 14, 2, "band 4 lock at (482, 290)"},
    {126, 21, 56, 1, "band 4 slider window"},
    {127, 21, 56, 1, "band 3 slider window"},
    {128, 21, 56, 1, "band 2 slider window"},
    {129, 21, 56, 1, "band 1 slider window"},
    {131, 12, 6, 2, "prototype arrow at (19, 264), the name line from x 25"},
    {132, 56, 20, 2, "channel left at (13, 333)"},
    {133, 56, 20, 2, "channel right at (93, 333), mute left from x 123"},
    {134, 50, 30, 1, "master read-out (418, 328)-(468, 358)"},
    {135, 84, 12, 2, "copy left to right at (191, 337)"},
    {136, 84, 12, 2, "copy right to left at (237, 337), preset A from x 284"},
    {137, 48, 26, 2, "preset A at (284, 330), B from x 311"},
    {138, 48, 26, 2, "preset B at (311, 330), C from x 337"},
    {139, 48, 26, 2, "preset C at (337, 330)"},
    {140, 26, 20, 1, "save at (474, 0) in the title bar"},
    {141, 26, 20, 1, "load at (446, 0), save from x 474"},
    {142, 17, 12, 1, "read-out (x, 242)-(x + 17, 254)"},
    {143, 33, 12, 1, "prototype name (x, 260)-(x + 33, 272)"},
};

TEST_F(SkinResources, EveryBitmapLoadsWithItsSize) {
  for (const BitmapCase& c : kBitmaps) {
    // The trace adds the id and the description to any failure in this pass of the loop; without
    // it a wrong size would not say which bitmap it belongs to.
    SCOPED_TRACE(testing::Message() << "bitmap " << c.id << ": " << c.what);
    LoadedBitmap bitmap(TestModuleHandle(), c.id);
    // A bitmap that does not load ends the test here, so the rows after it go unchecked until it
    // is mended.
    ASSERT_TRUE(bitmap.loaded());
    EXPECT_EQ(bitmap.width(), c.width);
    EXPECT_EQ(bitmap.height(), c.height);
    // A remainder would be lost when the strip is divided into frames, and later frames would then
    // start at the wrong column.
    EXPECT_EQ(bitmap.width() % c.frames, 0) << "frames of equal width";
  }
}

TEST_F(SkinResources, PngImagesDecodeWithTheirSizes) {
  // The session must outlive each image decoded below, so it is declared ahead of them.
  GdiplusSession session;
  struct PngCase {
    int id, width, height;
  };
  for (const PngCase& c : {PngCase{108, 30, 28}, PngCase{130, 15, 15}, PngCase{145, 7, 7}}) {
    SCOPED_TRACE(testing::Message() << "PNG " << c.id);
    LoadedPng png(TestModuleHandle(), c.id);
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.width(), c.width);
    EXPECT_EQ(png.height(), c.height);
  }
  // The thumb and the dot are PNG resources, not bitmaps.
  LoadedBitmap not_a_bitmap(TestModuleHandle(), 145);
  // A resource is found by type and id together, so asking for 145 as a bitmap must fail even
  // though a PNG has that id.
  EXPECT_FALSE(not_a_bitmap.loaded());
}

TEST_F(SkinResources, IconGroupFiveGivesAThirtyTwoPixelIcon) {
  platform::HICON icon = platform::LoadIconA(TestModuleHandle(), platform::MAKEINTRESOURCE(5));
  ASSERT_NE(icon, nullptr);
  cairo_surface_t* surface = platform::SurfaceOfIcon(icon);
  // Both size queries below need a surface, so a null one stops the test first.
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(cairo_image_surface_get_width(surface), 32);
  EXPECT_EQ(cairo_image_surface_get_height(surface), 32);
}

TEST_F(SkinResources, WithdrawnTableIsNoLongerFound) {
  // This takes away the table that SetUp registered, so the lookup that follows must come back
  // empty.
  trivo::UnregisterSkinResources(TestModuleHandle());
  EXPECT_EQ(platform::FindResourceA(TestModuleHandle(), platform::MAKEINTRESOURCE(101), platform::RT_BITMAP),
            nullptr);
  // Registering again shows that withdrawal is not final, and it gives TearDown a table to
  // withdraw, as after the other tests.
  trivo::RegisterSkinResources(TestModuleHandle());
  EXPECT_NE(platform::FindResourceA(TestModuleHandle(), platform::MAKEINTRESOURCE(101), platform::RT_BITMAP),
            nullptr);
}

}  // namespace

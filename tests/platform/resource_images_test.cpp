// Bitmaps and icons taken from the test module's resources: bitmaps become
// GDI bitmaps with their pixels (24-bit bottom-up, 32-bit top-down, PNG), and
// icon groups give the image the window class shows.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi_api.h"
#include "platform/resource_images.h"
#include "support/resource_test_module.h"
#include "test_art.h"

namespace {

using namespace kvwin;
using trivo::resource_test::TestModule;
namespace art = trivo::test_art;

COLORREF ToColorref(std::uint32_t argb) {
  return RGB(static_cast<BYTE>(argb >> 16), static_cast<BYTE>(argb >> 8), static_cast<BYTE>(argb));
}

std::uint32_t SurfacePixel(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  std::uint32_t p;
  std::memcpy(&p, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + 4 * x,
              sizeof p);
  return p;  // premultiplied
}

TEST(ResourceImages, BitmapsLoadWithTheirSizeAndPixels) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  for (WORD id : {101, 102}) {
    HBITMAP bitmap = LoadBitmapA(module.handle(), MAKEINTRESOURCE(id));
    ASSERT_NE(bitmap, nullptr) << id;
    BITMAP info{};
    ASSERT_NE(GetObjectA(bitmap, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, art::kBitmapWidth);
    EXPECT_EQ(info.bmHeight, art::kBitmapHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int y = 0; y < art::kBitmapHeight; ++y) {
      for (int x = 0; x < art::kBitmapWidth; ++x) {
        EXPECT_EQ(GetPixel(dc, x, y), ToColorref(art::kBitmap[y][x])) << "bitmap " << id << " at " << x << "," << y;
      }
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
}

TEST(ResourceImages, APngBitmapResourceLoadsToo) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  HBITMAP strip = LoadBitmapA(module.handle(), MAKEINTRESOURCE(103));
  ASSERT_NE(strip, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, strip);
  for (int frame = 0; frame < art::kFrameCount; ++frame) {
    EXPECT_EQ(GetPixel(dc, frame * art::kFrameSide + 4, 4), ToColorref(art::kFrameColours[frame]));
  }
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(strip);
}

TEST(ResourceImages, MissingBitmapsGiveNull) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  EXPECT_EQ(LoadBitmapA(module.handle(), MAKEINTRESOURCE(999)), nullptr);
  EXPECT_EQ(LoadBitmapA(module.handle(), MAKEINTRESOURCE(130)), nullptr) << "a PNG resource is not a bitmap";
  EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCE(101)), nullptr);
}

TEST(ResourceImages, IconGroupsGiveTheirBestImage) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  struct Case {
    WORD group;
    int side;
    std::uint32_t colour;
  };
  const Case cases[] = {
      {5, 32, art::kIcon32Colour},  // 32 x 32 preferred over 16 x 16
      {6, 48, art::kIcon48Colour},  // otherwise the largest
  };
  for (const Case& c : cases) {
    HICON icon = LoadIconA(module.handle(), MAKEINTRESOURCE(c.group));
    ASSERT_NE(icon, nullptr) << c.group;
    cairo_surface_t* image = SurfaceOfIcon(icon);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(image), c.side);
    EXPECT_EQ(cairo_image_surface_get_height(image), c.side);
    EXPECT_EQ(SurfacePixel(image, c.side / 2, c.side / 2), c.colour);
    EXPECT_EQ(LoadIconA(module.handle(), MAKEINTRESOURCE(c.group)), icon) << "shared";
    EXPECT_EQ(DestroyIcon(icon), TRUE);
    EXPECT_EQ(SurfaceOfIcon(icon), image) << "a shared icon outlives DestroyIcon";
  }
  EXPECT_EQ(LoadIconA(module.handle(), MAKEINTRESOURCE(99)), nullptr);
}

TEST(ResourceImages, AnIconBitmapTakesItsTransparencyFromTheMask) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  HICON icon = LoadIconA(module.handle(), MAKEINTRESOURCE(7));
  ASSERT_NE(icon, nullptr);
  cairo_surface_t* image = SurfaceOfIcon(icon);
  ASSERT_EQ(cairo_image_surface_get_width(image), art::kMaskedIconSide);
  for (int y = 0; y < art::kMaskedIconSide; ++y) {
    for (int x = 0; x < art::kMaskedIconSide; ++x) {
      const std::uint32_t expected = x < art::kMaskedIconSide / 2 ? 0u : art::kMaskedIconColour;
      EXPECT_EQ(SurfacePixel(image, x, y), expected) << x << "," << y;
    }
  }
}

TEST(ResourceImages, IconsGoWithTheirModule) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  HICON icon = LoadIconA(module.handle(), MAKEINTRESOURCE(5));
  ASSERT_NE(SurfaceOfIcon(icon), nullptr);
  module.Unload();
  EXPECT_EQ(SurfaceOfIcon(icon), nullptr);
  EXPECT_EQ(DestroyIcon(icon), FALSE);
}

}  // namespace

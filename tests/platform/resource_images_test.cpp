// Bitmaps and icons taken from the test module's resources: bitmaps become
// GDI bitmaps with their pixels (24-bit bottom-up, 32-bit top-down, PNG), and
// icon groups give the image the window class shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/gdi/gdi_api.h"
#include "platform/resources/resource_images.h"
#include "support/resource_test_module.h"
#include "test_art.h"

namespace {

using namespace platform;
using trivo::resource_test::TestModule;
namespace art = trivo::test_art;

// Loads bitmaps and icons by resource id and compares their size and pixels with the constants of
// the test art. The tests use the resources of a TestModule, except the one for damaged images,
// which builds a table in memory and registers it under a handle of its own. Bitmaps are selected
// into a memory DC and read with GetPixel, so the ARGB art goes through ToColorref first, which
// drops the alpha. Icons are read straight from their cairo surface by SurfacePixel, which keeps
// it.
COLORREF ToColorref(std::uint32_t argb) {
  // COLORREF has red in the low byte: 0xFF102030 becomes 0x00302010.
  return RGB(static_cast<BYTE>(argb >> 16), static_cast<BYTE>(argb >> 8), static_cast<BYTE>(argb));
}

std::uint32_t SurfacePixel(cairo_surface_t* surface, int x, int y) {
  // cairo may hold back drawing, so the surface must be flushed before its memory is read
  // directly.
  cairo_surface_flush(surface);
  std::uint32_t p;
  // Rows are stride bytes apart, which can be more than 4 * width. The factor 4 holds only for
  // surfaces with 32-bit pixels.
  std::memcpy(&p, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + 4 * x,
              sizeof p);
  return p;  // premultiplied
}

TEST(ResourceImages, BitmapsLoadWithTheirSizeAndPixels) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  // Both resources are compared with the same art, so storage depth and row order must not show in
  // the result.
  for (WORD id : {101, 102}) {
    HBITMAP bitmap = LoadBitmapA(module.handle(), MAKEINTRESOURCE(id));
    ASSERT_NE(bitmap, nullptr) << id;
    BITMAP info{};
    ASSERT_NE(GetObjectA(bitmap, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, art::kBitmapWidth);
    EXPECT_EQ(info.bmHeight, art::kBitmapHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    // The previous object is kept because the bitmap has to be selected out again before it can be
    // deleted.
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int y = 0; y < art::kBitmapHeight; ++y) {
      for (int x = 0; x < art::kBitmapWidth; ++x) {
        // Row 0 is the top row in GetPixel and in the art, so a bitmap stored bottom-up has to
        // come out turned over.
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
    // Frames lie side by side, so frame n starts at n * kFrameSide; the sample is taken 4 pixels
    // in from its top left corner.
    EXPECT_EQ(GetPixel(dc, frame * art::kFrameSide + 4, 4), ToColorref(art::kFrameColours[frame]));
  }
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(strip);
}

TEST(ResourceImages, MissingBitmapsGiveNull) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  // The three refusals are an id that does not exist, an id that exists under another type only,
  // and no module at all.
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
    // The surface value is premultiplied, so it equals the plain ARGB constant only when that
    // colour is opaque.
    EXPECT_EQ(SurfacePixel(image, c.side / 2, c.side / 2), c.colour);
    EXPECT_EQ(LoadIconA(module.handle(), MAKEINTRESOURCE(c.group)), icon) << "shared";
    // Reports success although the icon belongs to the module and stays loaded; the next check
    // finds the same surface under the handle.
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
      // The left half is masked out. In premultiplied form a fully transparent pixel is 0 in every
      // channel, so no colour may be left there.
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
  // The handle value is still held here, but once the module is gone it must be treated as
  // unknown, both for its surface and for DestroyIcon.
  EXPECT_EQ(SurfaceOfIcon(icon), nullptr);
  EXPECT_EQ(DestroyIcon(icon), FALSE);
}

}  // namespace

namespace {

// Little-endian bytes of a bitmap info header followed by `pixels` bytes.
std::vector<BYTE> InfoHeader(std::int32_t width, std::int32_t height, WORD bits, DWORD compression,
                             std::size_t pixels) {
  std::vector<BYTE> b;
  // Appends the low n bytes of v, lowest first: put(40, 4) adds 28 00 00 00 in hexadecimal.
  auto put = [&b](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<BYTE>(v >> (8 * i)));
  };
  put(40, 4);
  // The cast keeps the bit pattern of a negative number, so top-down heights and INT32_MIN can be
  // written as well.
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(bits, 2);
  put(compression, 4);
  // The fields so far take 20 bytes; these five zero fields bring the header to the 40 bytes given
  // in its first field.
  for (int i = 0; i < 5; ++i) put(0, 4);
  // The size given by the caller is not checked against width, height and depth, which lets a test
  // ask for too few pixel bytes.
  b.resize(b.size() + pixels, 0x7F);
  return b;
}

TEST(ResourceImages, DamagedImageResourcesGiveNothing) {
  // Bitmaps: cut short, unsupported depth or compression, absurd sizes.
  const std::vector<BYTE> bitmaps[] = {
      InfoHeader(3, 2, 24, 0, 23),            // 24 bytes needed (two padded rows of 12)
      InfoHeader(3, 2, 16, 0, 64),            // 16 bits per pixel
      InfoHeader(3, 2, 32, 1, 64),            // run-length compression
      InfoHeader(0, 2, 24, 0, 64),            // no width
      InfoHeader(70000, 1, 32, 0, 64),        // wider than any image
      InfoHeader(1, INT32_MIN, 32, 0, 64),    // a height that cannot be negated
      InfoHeader(0x40000000, 0x40000000, 32, 0, 16),
      std::vector<BYTE>(30, 0x28),            // shorter than a header
      {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13},  // a PNG signature and nothing
  };
  // Icon groups: a directory claiming more images than it holds, one naming
  // an image that is missing, and one whose image is damaged.
  const std::vector<BYTE> groups[] = {
      {0, 0, 1, 0, 9, 0, 32, 32, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 1, 0},
      {0, 0, 1, 0, 1, 0, 32, 32, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 77, 0},
      {0, 0, 1, 0, 1, 0, 32, 32, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 1, 0},
      {0, 0, 2, 0, 1, 0, 32, 32, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 1, 0},  // a cursor directory
  };
  // An icon's header counts the colour rows and the mask rows together, so 64 stands for a 32
  // pixel high image. The 3072 bytes cover the colours only; the mask would need another 32 rows
  // of 4 bytes.
  const std::vector<BYTE> icon = InfoHeader(32, 64, 24, 0, 32 * 32 * 3);  // colour rows, no mask

  std::vector<ResourceEntry> table;
  for (std::size_t i = 0; i < std::size(bitmaps); ++i) {
    // Ids start at 1 because an entry with neither a name nor an id is refused. The entry points
    // into the vector's bytes, so the vectors must outlive the registration.
    table.push_back({RT_BITMAP_ID, nullptr, static_cast<WORD>(1 + i), nullptr, bitmaps[i].data(),
                     static_cast<DWORD>(bitmaps[i].size())});
  }
  for (std::size_t i = 0; i < std::size(groups); ++i) {
    table.push_back({RT_GROUP_ICON_ID, nullptr, static_cast<WORD>(1 + i), nullptr, groups[i].data(),
                     static_cast<DWORD>(groups[i].size())});
  }
  // Groups 1, 3 and 4 name this image; group 2 names image 77, which is not in the table.
  table.push_back({RT_ICON_ID, nullptr, 1, nullptr, icon.data(), static_cast<DWORD>(icon.size())});
  // The address of a static variable serves as a module handle that no loaded module shares.
  static int anchor = 0;
  const HINSTANCE module = reinterpret_cast<HINSTANCE>(&anchor);
  // The table as a whole must be accepted: damage inside the image bytes is to be found only when
  // a resource is loaded.
  ASSERT_EQ(RegisterModuleResources(module, table.data(), table.size()), TRUE);
  for (std::size_t i = 0; i < std::size(bitmaps); ++i) {
    EXPECT_EQ(LoadBitmapA(module, MAKEINTRESOURCE(static_cast<WORD>(1 + i))), nullptr) << "bitmap " << 1 + i;
  }
  for (std::size_t i = 0; i < std::size(groups); ++i) {
    EXPECT_EQ(LoadIconA(module, MAKEINTRESOURCE(static_cast<WORD>(1 + i))), nullptr) << "group " << 1 + i;
  }
  // Withdrawn before the local vectors that hold the bytes are destroyed.
  UnregisterModuleResources(module);
}

}  // namespace

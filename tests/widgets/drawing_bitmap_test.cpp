// PNG images loaded from a module's resources into CGdiPlusBitmapResource.
#include <gtest/gtest.h>

#include <memory>

#include "platform/resources/resources.h"
#include "support/drawing_fixtures.h"
#include "widgets/gdiplus_bitmap.h"

namespace trivo {
namespace {

using namespace platform;
using widget_test::GdiplusSession;
using widget_test::PngBytes;
using widget_test::TestModule;

// Each image gets its own colour so a mix-up of ids shows.
ARGB Art108(int x, int y) { return x == 0 && y == 0 ? 0xFF102030 : 0xFFFF0000; }
// The corner is half transparent, with an alpha of 0x80, so this image also tests that alpha
// survives loading.
ARGB Art130(int x, int y) { return x == 0 && y == 0 ? 0x80405060 : 0xFF00FF00; }
ARGB Art145(int x, int y) { return x == 0 && y == 0 ? 0xFF708090 : 0xFF0000FF; }

class DrawingBitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_.AddPng(108, PngBytes(30, 28, Art108));
    module_.AddPng(130, PngBytes(15, 15, Art130));
    module_.AddPng(145, PngBytes(7, 7, Art145));
    // These bytes have the right resource type but are no image, so the lookup succeeds and the
    // decoding fails. Resource 151 is the opposite: a valid picture stored under a type other than
    // PNG, so the lookup itself fails.
    module_.AddPng(150, std::vector<BYTE>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    module_.AddBitmap(151, widget_test::DibBytes(4, 4, Art108));
    ASSERT_TRUE(module_.Register());
  }

  // Members are built in this order and destroyed in reverse, so the GDI+ session is running
  // before the module exists and ends only after it is gone.
  GdiplusSession session_;
  TestModule module_;
};

struct PngCase {
  WORD id;
  UINT width;
  UINT height;
  ARGB corner;  // pixel (0, 0)
  ARGB inside;  // pixel (1, 1)
};

TEST_F(DrawingBitmapTest, SkinImagesLoadWithTheirSizesAndPixels) {
  const PngCase cases[] = {
      {108, 30, 28, 0xFF102030, 0xFFFF0000},
      {130, 15, 15, 0x80405060, 0xFF00FF00},
      {145, 7, 7, 0xFF708090, 0xFF0000FF},
  };
  for (const PngCase& c : cases) {
    SCOPED_TRACE(c.id);
    CGdiPlusBitmapResource image;
    ASSERT_TRUE(image.Load(c.id, "PNG", module_.handle()));
    ASSERT_NE(image.bitmap(), nullptr);
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
    ARGB corner = 0, inside = 0;
    ASSERT_EQ(GdipBitmapGetPixel(image.bitmap(), 0, 0, &corner), Ok);
    ASSERT_EQ(GdipBitmapGetPixel(image.bitmap(), 1, 1, &inside), Ok);
    // Half-transparent pixels round-trip through premultiplication.
    EXPECT_NEAR(static_cast<int>(corner >> 24), static_cast<int>(c.corner >> 24), 1);
    // A red of 0x40 at alpha 0x80 is stored as 64 * 128 / 255, about 32, and comes back as 32 *
    // 255 / 128, about 64. The rounding in both steps is the reason for the tolerance.
    EXPECT_NEAR(static_cast<int>((corner >> 16) & 0xFF), static_cast<int>((c.corner >> 16) & 0xFF), 2);
    EXPECT_EQ(inside, c.inside);
    // The PNG bytes stay in a locked block as long as the bitmap.
    ASSERT_NE(image.buffer(), nullptr);
    // The low byte of GlobalFlags is the lock count, so 1 means the block is locked exactly once.
    EXPECT_EQ(GlobalFlags(image.buffer()) & GMEM_LOCKCOUNT, 1u);
  }
}

struct FailingCase {
  const char* what;
  WORD id;
  const char* type;
  bool other_module;
};

// The failures occur at different stages, in finding the resource or in decoding it, and all must
// end in the same empty state with the earlier image released.
TEST_F(DrawingBitmapTest, FailedLoadLeavesTheHolderEmpty) {
  const FailingCase cases[] = {
      {"no such id", 199, "PNG", false},
      {"a bitmap resource asked for as PNG", 151, "PNG", false},
      {"bytes that are not a PNG image", 150, "PNG", false},
      {"an image of another type name", 108, "JPG", false},
      {"a module without the resource table", 108, "PNG", true},
  };
  for (const FailingCase& c : cases) {
    SCOPED_TRACE(c.what);
    CGdiPlusBitmapResource image;
    // Loaded first, so a failure must also drop what was held.
    ASSERT_TRUE(image.Load(145, "PNG", module_.handle()));
    // The handle is saved because the failed load clears it in the holder, and the test still has
    // to ask what became of the block.
    const HGLOBAL held = image.buffer();
    // The address of a local object serves as a handle under which no resources were registered.
    const HINSTANCE module = c.other_module ? reinterpret_cast<HINSTANCE>(&image) : module_.handle();
    EXPECT_FALSE(image.Load(c.id, c.type, module));
    EXPECT_EQ(image.bitmap(), nullptr);
    EXPECT_EQ(image.buffer(), nullptr);
    EXPECT_EQ(image.Width(), 0u);
    // An invalid handle shows that the old block was really freed. A null buffer alone could also
    // mean that it was merely forgotten.
    EXPECT_EQ(GlobalFlags(held), GMEM_INVALID_HANDLE);
  }
}

// Loading into a holder that is already full needs no clearing by the caller. Size, pixels and
// block must all belong to the second image, and its block must be locked once, like that of a
// first load.
TEST_F(DrawingBitmapTest, LoadingAgainReplacesTheImage) {
  CGdiPlusBitmapResource image;
  ASSERT_TRUE(image.Load(108, "PNG", module_.handle()));
  ASSERT_TRUE(image.Load(130, "PNG", module_.handle()));
  EXPECT_EQ(image.Width(), 15u);
  EXPECT_EQ(image.Height(), 15u);
  ARGB inside = 0;
  ASSERT_EQ(GdipBitmapGetPixel(image.bitmap(), 1, 1, &inside), Ok);
  EXPECT_EQ(inside, 0xFF00FF00u);
  EXPECT_EQ(GlobalFlags(image.buffer()) & GMEM_LOCKCOUNT, 1u);
}

TEST_F(DrawingBitmapTest, DestructionThroughTheBaseFreesTheBlock) {
  auto image = std::make_unique<CGdiPlusBitmapResource>();
  ASSERT_TRUE(image->Load(108, "PNG", module_.handle()));
  // The handle is read before the move, because image is null afterwards.
  const HGLOBAL block = image->buffer();
  // Deletion now goes through the base type, so the derived class's cleanup runs only if the base
  // destructor is virtual. Otherwise the block would not be reliably freed.
  std::unique_ptr<CGdiPlusBitmap> base = std::move(image);
  base.reset();
  EXPECT_EQ(GlobalFlags(block), GMEM_INVALID_HANDLE);
}

}  // namespace
}  // namespace trivo

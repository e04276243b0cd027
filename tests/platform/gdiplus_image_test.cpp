// PNG images decoded from the test module's embedded resources the way the
// widgets load them (a movable global block, a stream over it, a bitmap from
// the stream), and drawn whole or from a source rectangle.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdiplus/gdiplus.h"
#include "platform/resources/global_memory.h"
#include "platform/resources/stream.h"
#include "support/gdiplus_canvas.h"
#include "support/resource_test_module.h"
#include "test_art.h"

namespace {

using namespace platform;
using trivo::gdiplus_test::Canvas;
using trivo::gdiplus_test::Channel;
using trivo::gdiplus_test::GdiplusSession;
using trivo::resource_test::ResourceBytes;
using trivo::resource_test::TestModule;
namespace art = trivo::test_art;

// The loader of the widgets: copy the resource into a movable block, keep it
// locked, decode from a stream that leaves the block alone on release.
struct LoadedPng {
  // Owned by this object and locked from the constructor to the destructor.
  HGLOBAL block = nullptr;
  GpBitmap* bitmap = nullptr;
  // Starts as a failure, so a constructor that returns early is not mistaken for a successful
  // decode.
  Status status = GenericError;

  LoadedPng(HINSTANCE module, WORD id) {
    DWORD size = 0;
    const BYTE* bytes = ResourceBytes(module, MAKEINTRESOURCE(id), "PNG", size);
    // A missing or empty resource leaves both handles null, which the destructor accepts.
    if (!bytes || size == 0) return;
    block = GlobalAlloc(GMEM_MOVEABLE, size);
    // This lock is deliberately not paired here; the destructor releases it.
    std::memcpy(GlobalLock(block), bytes, size);
    IStream* stream = nullptr;
    // FALSE keeps ownership of the block with this object, so releasing the stream does not free
    // it.
    if (CreateStreamOnHGlobal(block, FALSE, &stream) != S_OK) return;
    status = GdipCreateBitmapFromStream(stream, &bitmap);
    stream->Release();
  }
  ~LoadedPng() {
    // The bitmap goes first, so the memory it was decoded from outlives it; then the lock is
    // dropped and the block freed.
    if (bitmap) GdipDisposeImage(bitmap);
    if (block) {
      GlobalUnlock(block);
      GlobalFree(block);
    }
  }
};

class GdiplusImage : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the session ends last. Images local to a test body
  // are gone before either member.
  GdiplusSession session_;
  TestModule module_;
};

TEST_F(GdiplusImage, PngFromAnEmbeddedResourceHasItsSizeAndPixels) {
  ASSERT_TRUE(module_.loaded());
  LoadedPng png(module_.handle(), 130);
  ASSERT_EQ(png.status, Ok);
  ASSERT_NE(png.bitmap, nullptr);
  UINT width = 0, height = 0;
  ASSERT_EQ(GdipGetImageWidth(png.bitmap, &width), Ok);
  ASSERT_EQ(GdipGetImageHeight(png.bitmap, &height), Ok);
  EXPECT_EQ(width, static_cast<UINT>(art::kPatternWidth));
  EXPECT_EQ(height, static_cast<UINT>(art::kPatternHeight));
  for (int y = 0; y < art::kPatternHeight; ++y) {
    for (int x = 0; x < art::kPatternWidth; ++x) {
      ARGB pixel = 0;
      ASSERT_EQ(GdipBitmapGetPixel(png.bitmap, x, y, &pixel), Ok);
      const ARGB expected = art::kPattern[y][x];
      // Fully opaque and fully transparent pixels must survive exactly; only the alphas in between
      // may lose precision.
      if ((expected >> 24) == 0xFF || (expected >> 24) == 0) {
        EXPECT_EQ(pixel, expected) << x << "," << y;
      } else {
        // Partly transparent colours pass through premultiplied storage.
        for (int shift : {24, 16, 8, 0}) {
          EXPECT_NEAR(Channel(pixel, shift), Channel(expected, shift), 2) << x << "," << y;
        }
      }
    }
  }
  ARGB pixel = 0;
  // Valid columns end at kPatternWidth - 1, so this asks for the first one past the edge; the next
  // line tries a row before the first.
  EXPECT_EQ(GdipBitmapGetPixel(png.bitmap, art::kPatternWidth, 0, &pixel), InvalidParameter);
  EXPECT_EQ(GdipBitmapGetPixel(png.bitmap, 0, -1, &pixel), InvalidParameter);
  // The mask picks the lock count out of the flags. A count of 1 is the constructor's own lock, so
  // decoding has left no extra one behind.
  EXPECT_EQ(GlobalFlags(png.block) & GMEM_LOCKCOUNT, 1u) << "the loader's lock is kept";
}

TEST_F(GdiplusImage, AnImageWithoutAlphaIsOpaque) {
  ASSERT_TRUE(module_.loaded());
  LoadedPng png(module_.handle(), 132);
  ASSERT_EQ(png.status, Ok);
  ARGB pixel = 0;
  ASSERT_EQ(GdipBitmapGetPixel(png.bitmap, 1, 1, &pixel), Ok);
  EXPECT_EQ(pixel, art::kOpaqueColour);
}

TEST_F(GdiplusImage, DamagedOrForeignBytesGiveNoBitmap) {
  ASSERT_TRUE(module_.loaded());
  struct Case {
    const char* what;
    const BYTE* bytes;
    DWORD size;
    Status status;
  };
  DWORD truncated_size = 0, text_size = 0;
  const BYTE* truncated = ResourceBytes(module_.handle(), MAKEINTRESOURCE(133), "PNG", truncated_size);
  const BYTE* text = ResourceBytes(module_.handle(), "GREETING", RT_RCDATA, text_size);
  ASSERT_NE(truncated, nullptr);
  ASSERT_NE(text, nullptr);
  // Bytes that open with the PNG signature, which is 8 bytes long, are recognised and then refused
  // as InvalidParameter. Bytes without it give UnknownImageFormat. The last case borrows the text
  // pointer, but its size of 0 means nothing is copied.
  const Case cases[] = {
      {"a PNG cut in half", truncated, truncated_size, InvalidParameter},
      {"a PNG signature only", truncated, 8, InvalidParameter},
      {"text", text, text_size, UnknownImageFormat},
      {"nothing", text, 0, UnknownImageFormat},
  };
  for (const Case& c : cases) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, c.size);
    std::memcpy(GlobalLock(block), c.bytes, c.size);
    GlobalUnlock(block);
    IStream* stream = nullptr;
    // TRUE hands the block to the stream, so the final Release frees it and the loop needs no
    // GlobalFree, unlike LoadedPng.
    ASSERT_EQ(CreateStreamOnHGlobal(block, TRUE, &stream), S_OK);
    // The dummy pointer must come back as null, which proves that a failed decode resets the
    // output.
    GpBitmap* bitmap = reinterpret_cast<GpBitmap*>(1);
    EXPECT_EQ(GdipCreateBitmapFromStream(stream, &bitmap), c.status) << c.what;
    EXPECT_EQ(bitmap, nullptr) << c.what;
    stream->Release();
  }
}

TEST_F(GdiplusImage, DrawImageRectRectTakesTheSourceRectangle) {
  ASSERT_TRUE(module_.loaded());
  LoadedPng strip(module_.handle(), 131);
  ASSERT_EQ(strip.status, Ok);
  struct Case {
    int frame;
    int x, y, size;  // destination square
  };
  // Frames sit side by side in the strip, so frame 2 starts at source column 2 * kFrameSide.
  // Destination sizes of 10, 25 and 4 against one source size mean that scaling is exercised too.
  const Case cases[] = {{0, 5, 5, 10}, {1, 5, 5, 10}, {2, 12, 3, 10}, {1, 0, 0, 25}, {2, 7, 9, 4}};
  for (const Case& c : cases) {
    Canvas canvas(30, 30, 0xFFFFFFFF);
    ASSERT_EQ(GdipDrawImageRectRectI(canvas.graphics(), strip.bitmap, c.x, c.y, c.size, c.size,
                                     c.frame * art::kFrameSide, 0, art::kFrameSide, art::kFrameSide,
                                     UnitPixel, nullptr, nullptr, nullptr),
              Ok);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        // The square is half open: at x = 5 with size 10 it covers columns 5 to 14. The exact
        // comparison also catches colour bleeding in from a neighbouring frame or blending at the
        // edges.
        const bool inside = x >= c.x && x < c.x + c.size && y >= c.y && y < c.y + c.size;
        ASSERT_EQ(canvas.Pixel(x, y), inside ? art::kFrameColours[c.frame] : 0xFFFFFFFFu)
            << "frame " << c.frame << " at " << x << "," << y;
      }
    }
  }
  Canvas canvas(4, 4);
  // The source rectangle is accepted in pixels only; another unit is reported as not implemented.
  EXPECT_EQ(GdipDrawImageRectRectI(canvas.graphics(), strip.bitmap, 0, 0, 4, 4, 0, 0, 10, 10, UnitPoint,
                                   nullptr, nullptr, nullptr),
            NotImplemented);
}

TEST_F(GdiplusImage, DrawImageAtNaturalSizeBlendsItsAlpha) {
  ASSERT_TRUE(module_.loaded());
  LoadedPng png(module_.handle(), 130);
  ASSERT_EQ(png.status, Ok);
  Canvas canvas(10, 10, 0xFFFFFFFF);
  // With the image placed at (3, 2), canvas pixel (3 + x, 2 + y) shows kPattern[y][x], so (6, 2)
  // shows kPattern[0][3].
  ASSERT_EQ(GdipDrawImageI(canvas.graphics(), png.bitmap, 3, 2), Ok);
  EXPECT_EQ(canvas.Pixel(3, 2), art::kPattern[0][0]);
  EXPECT_EQ(canvas.Pixel(6, 2), art::kPattern[0][3]);
  EXPECT_EQ(canvas.Pixel(3, 3), 0xFFFFFFFFu) << "a transparent pixel leaves the background";
  // 0x80FF8000 over white: each channel halfway between its value and 255.
  const ARGB half = canvas.Pixel(4, 3);
  EXPECT_NEAR(Channel(half, 16), 255, 1);
  // Green is 128 at alpha 128 over 255: (16384 + 32385) / 255 gives 191. Blue is 0 in the image,
  // so only the white share of 127 remains.
  EXPECT_NEAR(Channel(half, 8), (128 * 128 + 255 * 127) / 255, 2);
  EXPECT_NEAR(Channel(half, 0), 127, 2);
  EXPECT_EQ(canvas.Pixel(7, 2), 0xFFFFFFFFu) << "nothing beyond the image";
  EXPECT_EQ(canvas.Pixel(2, 2), 0xFFFFFFFFu);
}

}  // namespace

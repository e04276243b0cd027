/*
 * Decodes PNG streams into cairo surfaces wrapped as bitmap objects, and reads back their size and
 * pixels. The signature is checked before decoding, which tells a foreign format from a damaged
 * image, and is then replayed because the decoder needs the data from its first byte. A bitmap
 * owns its surface until GdipDisposeImage frees both.
 */
#include "platform/gdiplus/gdiplus_image.h"

#include <cstring>
#include <new>

#include "platform/gdiplus/gdiplus_internal.h"
#include "platform/resources/image_decoding.h"

namespace platform {

Status GdipCreateBitmapFromStream(IStream* stream, GpBitmap** bitmap) {
  if (!bitmap) return InvalidParameter;
  *bitmap = nullptr;
  if (!stream) return InvalidParameter;
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  std::uint8_t signature[8];
  ULONG read = 0;
  if (FAILED(stream->Read(signature, sizeof signature, &read)) || read != sizeof signature ||
      !HasPngSignature(signature, sizeof signature)) {
    return UnknownImageFormat;
  }
  std::size_t replayed = 0;  // the signature bytes are handed to the decoder first
  cairo_surface_t* surface = DecodePng([&](std::uint8_t* out, std::size_t n) {
    // The signature may be spread over several requests or end inside one: a first request for 12
    // bytes takes 8 from it and 4 from the stream.
    while (n > 0 && replayed < sizeof signature) {
      *out++ = signature[replayed++];
      --n;
    }
    while (n > 0) {
      ULONG got = 0;
      const ULONG want = n > 0x10000000u ? 0x10000000u : static_cast<ULONG>(n);
      // A read may deliver less than asked, so the loop goes on; zero bytes means the data has
      // ended and the decode fails.
      if (FAILED(stream->Read(out, want, &got)) || got == 0) return false;
      out += got;
      n -= got;
    }
    return true;
  });
  if (!surface) return InvalidParameter;
  auto* created = new (std::nothrow) BitmapObject(surface);
  if (!created) {
    // Without the wrapper nothing else owns the surface.
    cairo_surface_destroy(surface);
    return OutOfMemory;
  }
  *bitmap = created;
  return Ok;
}

Status GdipDisposeImage(GpImage* image) {
  if (!image) return InvalidParameter;
  BitmapObject* bitmap = BitmapOf(image);
  cairo_surface_destroy(bitmap->surface);
  delete bitmap;
  return Ok;
}

Status GdipGetImageWidth(GpImage* image, UINT* width) {
  if (!image || !width) return InvalidParameter;
  *width = static_cast<UINT>(cairo_image_surface_get_width(BitmapOf(image)->surface));
  return Ok;
}

Status GdipGetImageHeight(GpImage* image, UINT* height) {
  if (!image || !height) return InvalidParameter;
  *height = static_cast<UINT>(cairo_image_surface_get_height(BitmapOf(image)->surface));
  return Ok;
}

Status GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color) {
  if (!bitmap || !color) return InvalidParameter;
  cairo_surface_t* surface = static_cast<BitmapObject*>(bitmap)->surface;
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
      y >= cairo_image_surface_get_height(surface)) {
    return InvalidParameter;
  }
  // Cairo requires a flush before the pixel memory is read directly.
  cairo_surface_flush(surface);
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
  std::uint32_t pixel;
  std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
  const std::uint32_t a = pixel >> 24;
  // A fully transparent pixel has no colour left to recover, and the division below would be by
  // zero.
  if (a == 0) {
    *color = 0;
    return Ok;
  }
  // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128.
  auto unpremultiply = [a](std::uint32_t c) { return (c * 255 + a / 2) / a; };
  *color = (a << 24) | (unpremultiply((pixel >> 16) & 0xFF) << 16) |
           (unpremultiply((pixel >> 8) & 0xFF) << 8) | unpremultiply(pixel & 0xFF);
  return Ok;
}

}  // namespace platform

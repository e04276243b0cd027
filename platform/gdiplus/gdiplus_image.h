// Images of the anti-aliased drawing interface: bitmaps decoded from a stream
// (PNG), their size and their pixels.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"
#include "platform/resources/stream.h"

namespace platform {

// Decodes the PNG image that the stream holds from its position on. The
// bitmap keeps no reference to the stream. UnknownImageFormat when the bytes
// are not a PNG image, InvalidParameter when it is damaged or cut short.
PLATFORM_API Status GdipCreateBitmapFromStream(IStream* stream, GpBitmap** bitmap);
PLATFORM_API Status GdipDisposeImage(GpImage* image);
PLATFORM_API Status GdipGetImageWidth(GpImage* image, UINT* width);
PLATFORM_API Status GdipGetImageHeight(GpImage* image, UINT* height);
// The pixel's colour, not premultiplied; InvalidParameter outside the image.
PLATFORM_API Status GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color);

}  // namespace platform

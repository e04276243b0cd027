// Pens and solid brushes of the anti-aliased drawing interface. Colours are
// ARGB (0xAARRGGBB, not premultiplied).
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace platform {

// A pen of `width` in `unit` (UnitWorld: scaled by the world transform;
// UnitPixel: device pixels; points, inches, documents and millimetres at 96
// dots per inch). Fractional widths are kept; nothing is drawn thinner than
// one device pixel. InvalidParameter for UnitDisplay or a width below 0.
PLATFORM_API Status GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen);
PLATFORM_API Status GdipDeletePen(GpPen* pen);
PLATFORM_API Status GdipSetPenColor(GpPen* pen, ARGB color);
PLATFORM_API Status GdipGetPenColor(GpPen* pen, ARGB* color);
PLATFORM_API Status GdipSetPenWidth(GpPen* pen, REAL width);
PLATFORM_API Status GdipGetPenWidth(GpPen* pen, REAL* width);

PLATFORM_API Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush);
PLATFORM_API Status GdipDeleteBrush(GpBrush* brush);
PLATFORM_API Status GdipSetSolidFillColor(GpSolidFill* brush, ARGB color);
PLATFORM_API Status GdipGetSolidFillColor(GpSolidFill* brush, ARGB* color);

}  // namespace platform

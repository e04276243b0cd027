// Pens and solid brushes of the anti-aliased drawing interface. Colours are
// ARGB (0xAARRGGBB, not premultiplied).
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace kvwin {

// A pen of `width` in `unit` (UnitWorld: scaled by the world transform;
// UnitPixel: device pixels; points, inches, documents and millimetres at 96
// dots per inch). Fractional widths are kept; nothing is drawn thinner than
// one device pixel. InvalidParameter for UnitDisplay or a width below 0.
KVWIN_API Status GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen);
KVWIN_API Status GdipDeletePen(GpPen* pen);
KVWIN_API Status GdipSetPenColor(GpPen* pen, ARGB color);
KVWIN_API Status GdipGetPenColor(GpPen* pen, ARGB* color);
KVWIN_API Status GdipSetPenWidth(GpPen* pen, REAL width);
KVWIN_API Status GdipGetPenWidth(GpPen* pen, REAL* width);

KVWIN_API Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush);
KVWIN_API Status GdipDeleteBrush(GpBrush* brush);
KVWIN_API Status GdipSetSolidFillColor(GpSolidFill* brush, ARGB color);
KVWIN_API Status GdipGetSolidFillColor(GpSolidFill* brush, ARGB* color);

}  // namespace kvwin

// Measuring a string as GDI+ would lay it out from an origin point, without
// a bounding layout area.
#pragma once

#include "platform/gdiplus/gdiplus.h"

namespace trivo {

// The bounding rectangle of `length` units of `text` (-1: up to the
// terminator) laid out from `origin` with `font` and `format` (either may be
// null). Returns the GDI+ status; `bounds` is zeroed on failure.
kvwin::Status MeasureText(kvwin::GpGraphics* graphics, const kvwin::WCHAR* text, int length,
                          const kvwin::GpFont* font, const kvwin::GpStringFormat* format,
                          kvwin::PointF origin, kvwin::RectF* bounds);

}  // namespace trivo

// Measuring a string as GDI+ would lay it out from an origin point, without
// a bounding layout area.
#pragma once

#include "platform/gdiplus/gdiplus.h"

namespace trivo {

// The bounding rectangle of `length` units of `text` (-1: up to the
// terminator) laid out from `origin` with `font` and `format` (either may be
// null). Returns the GDI+ status; `bounds` is zeroed on failure.
platform::Status MeasureText(platform::GpGraphics* graphics, const platform::WCHAR* text, int length,
                          const platform::GpFont* font, const platform::GpStringFormat* format,
                          platform::PointF origin, platform::RectF* bounds);

}  // namespace trivo

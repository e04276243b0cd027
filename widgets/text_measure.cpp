/*
 * Runs one GDI+ measurement with a zero-size layout rectangle, which sets no wrapping width, so a
 * long line is measured whole.
 */
#include "widgets/text_measure.h"

namespace trivo {

using namespace platform;

Status MeasureText(GpGraphics* graphics, const WCHAR* text, int length, const GpFont* font,
                   const GpStringFormat* format, PointF origin, RectF* bounds) {
  if (!bounds) return InvalidParameter;
  *bounds = RectF{0, 0, 0, 0};
  const RectF layout{origin.X, origin.Y, 0, 0};
  const Status status =
      GdipMeasureString(graphics, text, length, font, &layout, format, bounds, nullptr, nullptr);
  if (status != Ok) *bounds = RectF{0, 0, 0, 0};
  return status;
}

}  // namespace trivo

/*
 * Makes, changes, reads and frees pens and solid brushes, heap objects that belong to the caller
 * until the matching delete call. Creation checks its arguments, then the start-up state, then
 * allocates; the output is set to null as soon as its pointer is known to be non-null, so a later
 * failure leaves null there. Setters and getters need no start-up token.
 */
#include "platform/gdiplus/gdiplus_objects.h"

#include <cmath>
#include <new>

#include "platform/gdiplus/gdiplus_internal.h"

namespace platform {
namespace {

// isfinite rejects NaN and infinity. Zero is accepted, since the minimum device width is applied
// at drawing time and not here.
bool WidthIsValid(REAL width) { return std::isfinite(width) && width >= 0; }

}  // namespace

Status GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen) {
  if (!pen) return InvalidParameter;
  *pen = nullptr;
  if (!WidthIsValid(width) || unit == UnitDisplay || unit < UnitWorld || unit > UnitMillimeter) {
    return InvalidParameter;
  }
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  auto* created = new (std::nothrow) GpPen{color, width, unit};
  if (!created) return OutOfMemory;
  *pen = created;
  return Ok;
}

Status GdipDeletePen(GpPen* pen) {
  if (!pen) return InvalidParameter;
  delete pen;
  return Ok;
}

Status GdipSetPenColor(GpPen* pen, ARGB color) {
  if (!pen) return InvalidParameter;
  pen->color = color;
  return Ok;
}

Status GdipGetPenColor(GpPen* pen, ARGB* color) {
  if (!pen || !color) return InvalidParameter;
  *color = pen->color;
  return Ok;
}

Status GdipSetPenWidth(GpPen* pen, REAL width) {
  if (!pen || !WidthIsValid(width)) return InvalidParameter;
  pen->width = width;
  return Ok;
}

Status GdipGetPenWidth(GpPen* pen, REAL* width) {
  if (!pen || !width) return InvalidParameter;
  *width = pen->width;
  return Ok;
}

Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush) {
  if (!brush) return InvalidParameter;
  *brush = nullptr;
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  auto* created = new (std::nothrow) SolidFillObject(color);
  if (!created) return OutOfMemory;
  *brush = created;
  return Ok;
}

Status GdipDeleteBrush(GpBrush* brush) {
  if (!brush) return InvalidParameter;
  // The brush must be one made by GdipCreateSolidFill: the cast is unchecked, and it makes delete
  // destroy the concrete type.
  delete SolidFillOf(brush);
  return Ok;
}

Status GdipSetSolidFillColor(GpSolidFill* brush, ARGB color) {
  if (!brush) return InvalidParameter;
  SolidFillOf(brush)->color = color;
  return Ok;
}

Status GdipGetSolidFillColor(GpSolidFill* brush, ARGB* color) {
  if (!brush || !color) return InvalidParameter;
  *color = SolidFillOf(brush)->color;
  return Ok;
}

}  // namespace platform

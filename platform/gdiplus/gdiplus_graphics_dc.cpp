/*
 * Finds the surface behind a device context and builds the graphics on it through
 * CreateGraphicsOnSurface, which takes its own reference to the surface.
 */
#include "platform/gdi/surface_access.h"
#include "platform/gdiplus/gdiplus_graphics.h"
#include "platform/gdiplus/gdiplus_internal.h"

namespace platform {

Status GdipCreateFromHDC(HDC dc, GpGraphics** graphics) {
  if (!graphics) return InvalidParameter;
  *graphics = nullptr;
  if (!dc) return InvalidParameter;
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  cairo_surface_t* surface = SurfaceOfDc(dc);
  if (!surface) return InvalidParameter;
  return CreateGraphicsOnSurface(surface, graphics);
}

}  // namespace platform

/*
 * Holds what the drawing calls share: colour, point and unit conversion, pen width, and the scope
 * that prepares the cairo context. The scope saves the cairo state, applies clip and smoothing in
 * device space, and restores the state when it ends, so settings made by one drawing call do not
 * reach the next.
 */
#include <algorithm>
#include <cmath>

#include "platform/gdiplus/gdiplus_internal.h"

namespace platform {

void SetSourceArgb(cairo_t* cr, ARGB color) {
  cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                        (color & 0xFF) / 255.0, ((color >> 24) & 0xFF) / 255.0);
}

DevicePoint ToDevicePath(const GpGraphics& graphics, double x, double y) {
  cairo_matrix_transform_point(&graphics.world, &x, &y);
  // The half-pixel shift moves whole coordinates to pixel centres: (10, 10) under an identity
  // transform becomes (10.5, 10.5).
  return {x + 0.5, y + 0.5};
}

double PixelsPerUnit(Unit unit) {
  switch (unit) {
    case UnitPoint: return 96.0 / 72.0;
    case UnitInch: return 96.0;
    case UnitDocument: return 96.0 / 300.0;
    case UnitMillimeter: return 96.0 / 25.4;
    default: return 1.0;
  }
}

double PenDeviceWidth(const GpPen& pen, const cairo_matrix_t& world) {
  double width = pen.width;
  if (pen.unit == UnitWorld) {
    // The root of the determinant is the mean scale: with 2 across and 8 down, a pen of width 1
    // becomes 4 pixels wide.
    width *= std::sqrt(std::fabs(world.xx * world.yy - world.xy * world.yx));
  } else {
    width *= PixelsPerUnit(pen.unit);
  }
  return std::max(width, 1.0);
}

DrawScope::DrawScope(GpGraphics& graphics) : graphics_(graphics) {
  cairo_t* cr = graphics.cr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  if (!graphics.clip.empty()) {
    // Clip edges are hard, as the platform's clip regions are.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const auto& quad : graphics.clip) {
      cairo_new_path(cr);
      cairo_move_to(cr, quad[0].x, quad[0].y);
      for (int i = 1; i < 4; ++i) cairo_line_to(cr, quad[i].x, quad[i].y);
      cairo_close_path(cr);
      // Each cairo_clip narrows the clip already set, so the quads intersect.
      cairo_clip(cr);
    }
  }
  const bool smooth = graphics.smoothing == SmoothingModeAntiAlias ||
                      graphics.smoothing == SmoothingModeAntiAlias8x8 ||
                      graphics.smoothing == SmoothingModeHighQuality;
  cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  cairo_new_path(cr);
}

DrawScope::~DrawScope() {
  // The path is not part of the state that cairo_restore brings back, so it is emptied separately.
  cairo_new_path(graphics_.cr);
  cairo_restore(graphics_.cr);
  cairo_surface_flush(graphics_.surface);
}

}  // namespace platform

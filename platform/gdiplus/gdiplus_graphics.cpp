/*
 * Creates and frees graphics objects and keeps their drawing state. Smoothing, text hint, world
 * transform and clip are only stored here; smoothing and clip reach the cairo context when a
 * DrawScope opens. A clip is taken through the world transform as it is set, so the order of
 * transform and clip calls matters. Clearing is the one call here that draws.
 */
#include "platform/gdiplus/gdiplus_graphics.h"

#include <cmath>
#include <new>

#include "platform/gdiplus/gdiplus_internal.h"
#include "platform/gdiplus/gdiplus_matrix.h"
#include "platform/gdiplus/gdiplus_surface.h"

#include "platform/imports/pango_imports.h"  // g_object_unref; after the layer's headers: glib defines TRUE

namespace platform {
namespace {

bool IsFinite(double v) { return std::isfinite(v); }

}  // namespace

Status CreateGraphicsOnSurface(cairo_surface_t* surface, GpGraphics** graphics) {
  if (!graphics) return InvalidParameter;
  *graphics = nullptr;
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  // A cairo surface that has failed stays in its error state, so it is refused before a context is
  // built on it.
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return InvalidParameter;
  auto* created = new (std::nothrow) GpGraphics;
  if (!created) return OutOfMemory;
  // The graphics holds its own reference, given up in GdipDeleteGraphics, so the surface outlives
  // a caller that drops its own.
  created->surface = cairo_surface_reference(surface);
  created->cr = cairo_create(surface);
  // cairo_create does not return null on failure; the error shows in the status, and the failed
  // context still has to be destroyed.
  if (cairo_status(created->cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(created->cr);
    cairo_surface_destroy(created->surface);
    delete created;
    return OutOfMemory;
  }
  *graphics = created;
  return Ok;
}

Status GdipCreateFromSurface(cairo_surface_t* surface, GpGraphics** graphics) {
  return CreateGraphicsOnSurface(surface, graphics);
}

Status GdipDeleteGraphics(GpGraphics* graphics) {
  if (!graphics) return InvalidParameter;
  // g_object_unref does not accept null, so a graphics without a text context skips it.
  if (graphics->text_context) g_object_unref(graphics->text_context);
  cairo_destroy(graphics->cr);
  // The flush completes pending drawing while this reference still keeps the surface alive.
  cairo_surface_flush(graphics->surface);
  cairo_surface_destroy(graphics->surface);
  delete graphics;
  return Ok;
}

Status GdipSetSmoothingMode(GpGraphics* graphics, SmoothingMode mode) {
  // A mode outside the range leaves the current one in force.
  if (!graphics || mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8) {
    return InvalidParameter;
  }
  graphics->smoothing = mode;
  return Ok;
}

Status GdipGetSmoothingMode(GpGraphics* graphics, SmoothingMode* mode) {
  if (!graphics || !mode) return InvalidParameter;
  *mode = graphics->smoothing;
  return Ok;
}

Status GdipSetTextRenderingHint(GpGraphics* graphics, TextRenderingHint hint) {
  if (!graphics || hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit) {
    return InvalidParameter;
  }
  graphics->text_hint = hint;
  return Ok;
}

Status GdipGetTextRenderingHint(GpGraphics* graphics, TextRenderingHint* hint) {
  if (!graphics || !hint) return InvalidParameter;
  *hint = graphics->text_hint;
  return Ok;
}

Status GdipSetWorldTransform(GpGraphics* graphics, GpMatrix* matrix) {
  if (!graphics || !matrix) return InvalidParameter;
  graphics->world = matrix->m;
  return Ok;
}

Status GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix) {
  if (!graphics || !matrix) return InvalidParameter;
  matrix->m = graphics->world;
  return Ok;
}

Status GdipResetWorldTransform(GpGraphics* graphics) {
  if (!graphics) return InvalidParameter;
  cairo_matrix_init_identity(&graphics->world);
  return Ok;
}

Status GdipMultiplyWorldTransform(GpGraphics* graphics, const GpMatrix* matrix, MatrixOrder order) {
  // The helper changes the stored transform in place and its status becomes the answer; both
  // pointers are dereferenced for the call, so they are tested first.
  return graphics && matrix ? MultiplyTransform(graphics->world, matrix->m, order)
                            : InvalidParameter;
}

Status GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy, MatrixOrder order) {
  return graphics ? TranslateTransform(graphics->world, dx, dy, order) : InvalidParameter;
}

Status GdipScaleWorldTransform(GpGraphics* graphics, REAL sx, REAL sy, MatrixOrder order) {
  return graphics ? ScaleTransform(graphics->world, sx, sy, order) : InvalidParameter;
}

Status GdipRotateWorldTransform(GpGraphics* graphics, REAL angle, MatrixOrder order) {
  return graphics ? RotateTransform(graphics->world, angle, order) : InvalidParameter;
}

Status GdipSetClipRect(GpGraphics* graphics, REAL x, REAL y, REAL width, REAL height,
                       CombineMode mode) {
  if (!graphics || !IsFinite(x) || !IsFinite(y) || !IsFinite(width) || !IsFinite(height)) {
    return InvalidParameter;
  }
  if (mode != CombineModeReplace && mode != CombineModeIntersect) return NotImplemented;
  // The corners go around the rectangle in order, because DrawScope joins them one after the other
  // into an outline.
  const double corners[4][2] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  std::array<DevicePoint, 4> quad{};
  for (int i = 0; i < 4; ++i) {
    double dx = corners[i][0];
    double dy = corners[i][1];
    // All four corners are transformed, since rotation or shear turns the rectangle into a
    // parallelogram that two corners could not describe.
    cairo_matrix_transform_point(&graphics->world, &dx, &dy);
    // No half-pixel shift is added, unlike in ToDevicePath, so whole coordinates stay on pixel
    // edges.
    quad[i] = {dx, dy};
  }
  // Intersect just appends, as DrawScope clips to every quad in turn. On an empty list it
  // therefore has the same effect as Replace.
  if (mode == CombineModeReplace) graphics->clip.clear();
  graphics->clip.push_back(quad);
  return Ok;
}

Status GdipSetClipRectI(GpGraphics* graphics, INT x, INT y, INT width, INT height, CombineMode mode) {
  return GdipSetClipRect(graphics, static_cast<REAL>(x), static_cast<REAL>(y),
                         static_cast<REAL>(width), static_cast<REAL>(height), mode);
}

Status GdipResetClip(GpGraphics* graphics) {
  if (!graphics) return InvalidParameter;
  graphics->clip.clear();
  return Ok;
}

Status GdipGraphicsClear(GpGraphics* graphics, ARGB color) {
  if (!graphics) return InvalidParameter;
  DrawScope scope(*graphics);
  // SOURCE writes colour and alpha over the old pixels instead of blending, so a colour with alpha
  // 0 erases. The scope's restore brings the former operator back.
  cairo_set_operator(graphics->cr, CAIRO_OPERATOR_SOURCE);
  SetSourceArgb(graphics->cr, color);
  cairo_paint(graphics->cr);
  return Ok;
}

}  // namespace platform

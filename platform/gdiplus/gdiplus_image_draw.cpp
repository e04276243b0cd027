// Images drawn through the world transform: a source rectangle of the image
// maps onto a destination rectangle in world coordinates.
#include <cmath>

#include "platform/gdiplus/gdiplus_drawing.h"
#include "platform/gdiplus/gdiplus_internal.h"

namespace platform {
namespace {

// NaN and infinities are stopped before they reach a cairo matrix, because an error on a cairo
// context is permanent and would block later drawing.
bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

bool IsWhole(double v) { return v == std::floor(v); }

// Fills the destination rectangle with the image as a pattern, both in world coordinates, so the
// world transform moves, scales and rotates them together. A negative destination width or height
// mirrors the image.
Status DrawImagePart(GpGraphics* graphics, GpImage* image, double dx, double dy, double dw,
                     double dh, double sx, double sy, double sw, double sh) {
  // Null images from the callers below arrive here with zero sizes, and this test must come before
  // BitmapOf uses the pointer.
  if (!graphics || !image || !AllFinite({dx, dy, dw, dh, sx, sy, sw, sh})) return InvalidParameter;
  if (sw <= 0 || sh <= 0) return InvalidParameter;
  // An empty destination is a success with nothing to draw, and leaving here keeps sw / dw and sh
  // / dh from dividing by zero.
  if (dw == 0 || dh == 0) return Ok;
  cairo_matrix_t inverse = graphics->world;
  // The inverse itself is not used. The test keeps a singular transform, such as a scale by 0,
  // away from cairo_set_matrix, which would put the context in an error state.
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return Ok;  // nothing visible

  cairo_surface_t* pixels = BitmapOf(image)->surface;
  const int width = cairo_image_surface_get_width(pixels);
  const int height = cairo_image_surface_get_height(pixels);
  // A whole-pixel source rectangle inside the image is cut out, so that
  // stretching does not blend in the pixels around it.
  const bool cut = IsWhole(sx) && IsWhole(sy) && IsWhole(sw) && IsWhole(sh) && sx >= 0 && sy >= 0 &&
                   sx + sw <= width && sy + sh <= height;
  // Both branches yield a reference owned here, so the one cairo_surface_destroy at the end fits
  // either.
  cairo_surface_t* source = cut ? cairo_surface_create_for_rectangle(pixels, sx, sy, sw, sh)
                                : cairo_surface_reference(pixels);
  // A cut-out surface has its own origin at the corner of the source rectangle, so the offset is
  // already accounted for.
  const double origin_x = cut ? 0.0 : sx;
  const double origin_y = cut ? 0.0 : sy;

  DrawScope scope(*graphics);
  cairo_t* cr = graphics->cr;
  // DrawScope has clipped under the identity matrix, because clip quads are in device space; the
  // world transform may only be set after that.
  cairo_set_matrix(cr, &graphics->world);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
  // Pattern space is image space: world (dx, dy) shows image (origin_x, origin_y).
  cairo_matrix_t to_image;
  // The step added last applies first: subtract the destination corner, scale, then add the
  // origin. With dx = 100, dw = 200, sw = 50 and origin 0, world x 150 reads image x 50 * 50 / 200
  // = 12.5.
  cairo_matrix_init_translate(&to_image, origin_x, origin_y);
  cairo_matrix_scale(&to_image, sw / dw, sh / dh);
  cairo_matrix_translate(&to_image, -dx, -dy);
  cairo_pattern_set_matrix(pattern, &to_image);
  // PAD repeats the border pixels, so filtering does not fade the edges of a cut-out; NONE leaves
  // the parts of a source rectangle beyond the image undrawn.
  cairo_pattern_set_extend(pattern, cut ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  // Cairo ties a source to the transform in force at this call, so the world matrix has to be set
  // already.
  cairo_set_source(cr, pattern);
  // Replaces the scope's choice, so image edges do not follow the smoothing mode.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_rectangle(cr, dx, dy, dw, dh);
  cairo_fill(cr);
  // The context keeps its own reference to the pattern until the scope restores it.
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(source);
  return Ok;
}

// Answers 0 for a null image, leaving the refusal to DrawImagePart.
double ImageWidth(GpImage* image) {
  return image ? cairo_image_surface_get_width(BitmapOf(image)->surface) : 0;
}
double ImageHeight(GpImage* image) {
  return image ? cairo_image_surface_get_height(BitmapOf(image)->surface) : 0;
}

}  // namespace

Status GdipDrawImage(GpGraphics* graphics, GpImage* image, REAL x, REAL y) {
  const double w = ImageWidth(image), h = ImageHeight(image);
  return DrawImagePart(graphics, image, x, y, w, h, 0, 0, w, h);
}

Status GdipDrawImageI(GpGraphics* graphics, GpImage* image, INT x, INT y) {
  return GdipDrawImage(graphics, image, static_cast<REAL>(x), static_cast<REAL>(y));
}

Status GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width,
                         REAL height) {
  return DrawImagePart(graphics, image, x, y, width, height, 0, 0, ImageWidth(image),
                       ImageHeight(image));
}

Status GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width, INT height) {
  return GdipDrawImageRect(graphics, image, static_cast<REAL>(x), static_cast<REAL>(y),
                           static_cast<REAL>(width), static_cast<REAL>(height));
}

Status GdipDrawImageRectRect(GpGraphics* graphics, GpImage* image, REAL dst_x, REAL dst_y,
                             REAL dst_width, REAL dst_height, REAL src_x, REAL src_y,
                             REAL src_width, REAL src_height, GpUnit unit,
                             const GpImageAttributes* /*attributes*/, DrawImageAbort /*callback*/,
                             void* /*callback_data*/) {
  // Tested before the pointers, so another unit answers NotImplemented even with a null graphics
  // or image.
  if (unit != UnitPixel) return NotImplemented;
  return DrawImagePart(graphics, image, dst_x, dst_y, dst_width, dst_height, src_x, src_y,
                       src_width, src_height);
}

Status GdipDrawImageRectRectI(GpGraphics* graphics, GpImage* image, INT dst_x, INT dst_y,
                              INT dst_width, INT dst_height, INT src_x, INT src_y, INT src_width,
                              INT src_height, GpUnit unit, const GpImageAttributes* attributes,
                              DrawImageAbort callback, void* callback_data) {
  // Integer source coordinates pass the whole-number test, so a rectangle inside the image is cut
  // out and its neighbouring pixels do not blend in.
  return GdipDrawImageRectRect(graphics, image, static_cast<REAL>(dst_x), static_cast<REAL>(dst_y),
                               static_cast<REAL>(dst_width), static_cast<REAL>(dst_height),
                               static_cast<REAL>(src_x), static_cast<REAL>(src_y),
                               static_cast<REAL>(src_width), static_cast<REAL>(src_height), unit,
                               attributes, callback, callback_data);
}

}  // namespace platform

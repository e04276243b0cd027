// Block copies, rectangle fills, lines and single pixels. GDI writes opaque
// pixels; one-pixel lines are drawn pixel by pixel, the end point excluded.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi_internal.h"

namespace platform {
namespace {

// COLORREF keeps red in the low byte while the surface pixel keeps it in bits 16 to 23, so red and
// blue change places and green stays: 0x00112233 becomes 0xFF332211. The input's top byte is
// dropped. With alpha at 255 the channels need no premultiplying.
std::uint32_t OpaquePixel(COLORREF c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// Stored channels are premultiplied, so each is divided by alpha with rounding: alpha 128 and
// channel 64 give (64 * 255 + 64) / 128 = 128. Alpha 0 gives black, which also avoids dividing by
// zero.
COLORREF ColorOfPixel(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  auto channel = [&](int shift) -> std::uint32_t {
    const std::uint32_t v = (p >> shift) & 0xFF;
    return a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a);  // undo premultiplication
  };
  return RGB(static_cast<BYTE>(channel(16)), static_cast<BYTE>(channel(8)), static_cast<BYTE>(channel(0)));
}

// Direct pixel access within the surface and the DC's clip.
class PixelWriter {
 public:
  // The flush completes pending cairo drawing before the memory is touched directly. The bounds
  // are the surface cut down to the clip, right and bottom excluded; if the two don't meet, Inside
  // is false for every point. Without a surface data_ stays null, so callers ask Valid() first.
  explicit PixelWriter(const DeviceContext& dc) : surface_(DcSurface(dc)) {
    if (!surface_) return;
    cairo_surface_flush(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    bounds_ = RECT{0, 0, cairo_image_surface_get_width(surface_), cairo_image_surface_get_height(surface_)};
    if (dc.clipped)
      bounds_ = RECT{std::max(bounds_.left, dc.clip.left), std::max(bounds_.top, dc.clip.top),
                     std::min(bounds_.right, dc.clip.right), std::min(bounds_.bottom, dc.clip.bottom)};
  }
  // Tells cairo that the pixels were changed behind its back, so it doesn't go on using state
  // cached from before.
  ~PixelWriter() {
    if (surface_) cairo_surface_mark_dirty(surface_);
  }
  bool Valid() const { return data_ != nullptr; }
  bool Inside(int x, int y) const { return x >= bounds_.left && x < bounds_.right && y >= bounds_.top && y < bounds_.bottom; }
  // Does no bounds check, so callers test Inside first. The stride is in bytes and is applied
  // before the cast; x then counts whole 4-byte pixels.
  std::uint32_t* At(int x, int y) { return reinterpret_cast<std::uint32_t*>(data_ + y * stride_) + x; }
  void Put(int x, int y, std::uint32_t p) {
    if (Inside(x, y)) *At(x, y) = p;
  }

 private:
  cairo_surface_t* surface_ = nullptr;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
  RECT bounds_{};
};

// err weighs the steps in x against those in y, with dy kept negative, and one pass may step both.
// From (0,0) to (3,1), dx is 3, dy is -1 and err starts at 2; the pixels set are (0,0), (1,0) and
// (2,1). Testing before drawing leaves out the end point, so a zero-length line draws nothing.
void BresenhamLine(PixelWriter& px, POINT from, POINT to, std::uint32_t pixel) {
  int x = from.x, y = from.y;
  const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  const int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  while (x != to.x || y != to.y) {
    px.Put(x, y, pixel);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

// The fills never look up src, so it may be null for them; SRCCOPY is the one operation that reads
// it. An empty size succeeds on a valid destination before rop is even looked at.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  DcPtr d = FindDc(dest);
  if (!d || width <= 0 || height <= 0) return d ? TRUE : FALSE;
  if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY) {
    COLORREF color = rop == WHITENESS ? RGB(255, 255, 255) : RGB(0, 0, 0);
    if (rop == PATCOPY) {
      if (!d->brush.object || d->brush.object->hollow) return TRUE;
      color = d->brush.object->color;
    }
    cairo_t* cr = CreateDcContext(*d);
    if (!cr) return FALSE;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetSourceColor(cr, color);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
    cairo_destroy(cr);
    return TRUE;
  }
  if (rop != SRCCOPY) return FALSE;
  DcPtr s = FindDc(src);
  if (!s) return FALSE;
  cairo_surface_t* source = DcSurface(*s);
  if (!source) return FALSE;
  // Only the part of the request that lies inside the source is copied.
  const int sw = cairo_image_surface_get_width(source), sh = cairo_image_surface_get_height(source);
  int left = std::max(srcX, 0), top = std::max(srcY, 0);
  int right = std::min(srcX + width, sw), bottom = std::min(srcY + height, sh);
  if (right <= left || bottom <= top) return TRUE;
  // What is cut off at the left or top moves the destination by the same amount: x 10, srcX -5 and
  // width 20 on a wide enough source give left 0, right 15, dx 15 and w 15.
  const int dx = x + (left - srcX), dy = y + (top - srcY);
  const int w = right - left, h = bottom - top;
  cairo_surface_t* copyFrom = source;
  int fromX = left, fromY = top;
  if (source == DcSurface(*d)) {  // overlapping copy within one surface: go through a scratch image
    copyFrom = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* tmp = cairo_create(copyFrom);
    cairo_set_operator(tmp, CAIRO_OPERATOR_SOURCE);
    // Shifts the wanted part to the scratch image's origin, which is why fromX and fromY become 0
    // afterwards.
    cairo_set_source_surface(tmp, source, -left, -top);
    cairo_paint(tmp);
    cairo_destroy(tmp);
    fromX = fromY = 0;
  }
  cairo_t* cr = CreateDcContext(*d);
  if (cr) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The offset is where the source's own (0,0) lands, chosen so that (fromX, fromY) falls on
    // (dx, dy).
    cairo_set_source_surface(cr, copyFrom, dx - fromX, dy - fromY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, dx, dy, w, h);
    cairo_fill(cr);
    cairo_destroy(cr);
  }
  // Only the scratch image is released here; the source surface belongs to its DC.
  if (copyFrom != source) cairo_surface_destroy(copyFrom);
  return cr ? TRUE : FALSE;
}

// There is no scaling, so both sizes must match. Source and destination must also be different
// surfaces, because no scratch copy is made here as it is in BitBlt.
BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, BLENDFUNCTION blend) {
  if (blend.BlendOp != AC_SRC_OVER || width != srcWidth || height != srcHeight) return FALSE;
  DcPtr d = FindDc(dest);
  DcPtr s = FindDc(src);
  if (!d || !s || width <= 0 || height <= 0) return d && s ? TRUE : FALSE;
  cairo_surface_t* source = DcSurface(*s);
  if (!source || source == DcSurface(*d)) return FALSE;
  cairo_t* cr = CreateDcContext(*d);
  if (!cr) return FALSE;
  // Without AC_SRC_ALPHA the source counts as opaque.
  cairo_set_operator(cr, (blend.AlphaFormat & AC_SRC_ALPHA) ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, source, x - srcX, y - srcY);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, x, y, width, height);
  // cairo_paint_with_alpha fills the whole clip, so the rectangle has to become the clip first. A
  // constant alpha of 255 gives the factor 1.0, and 128 gives about 0.5.
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, blend.SourceConstantAlpha / 255.0);
  cairo_destroy(cr);
  return TRUE;
}

// Uses the brush passed in, not the one selected into the DC. A hollow brush or an empty rectangle
// counts as success and draws nothing; 0 means a bad handle, a null rect, an object that is no
// brush, or no context to draw with.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DcPtr d = FindDc(dc);
  GdiObjectPtr b = FindGdiObject(brush);
  if (!d || !rect || !b || b->kind != GdiKind::Brush) return 0;
  if (b->hollow || rect->right <= rect->left || rect->bottom <= rect->top) return 1;
  cairo_t* cr = CreateDcContext(*d);
  if (!cr) return 0;
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  SetSourceColor(cr, b->color);
  cairo_rectangle(cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  cairo_fill(cr);
  cairo_destroy(cr);
  return 1;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  DcPtr d = FindDc(dc);
  if (!d) return FALSE;
  if (previous) *previous = d->position;
  d->position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  DcPtr d = FindDc(dc);
  if (!d) return FALSE;
  const POINT from = d->position, to{x, y};
  // The position moves before the pen is examined, so a chain of calls stays connected even when a
  // hollow pen draws nothing.
  d->position = to;
  const GdiObjectPtr& pen = d->pen.object;
  if (!pen || pen->hollow) return TRUE;
  // Width 0 also means one pixel; the stock pens rely on this, as their width is never set.
  if (pen->penWidth <= 1) {
    PixelWriter px(*d);
    if (px.Valid()) BresenhamLine(px, from, to, OpaquePixel(pen->color));
    return TRUE;
  }
  cairo_t* cr = CreateDcContext(*d);
  if (!cr) return TRUE;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  SetSourceColor(cr, pen->color);
  cairo_set_line_width(cr, pen->penWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Whole cairo coordinates lie on pixel corners, so the half pixel runs the line through pixel
  // centres.
  cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
  cairo_line_to(cr, to.x + 0.5, to.y + 0.5);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  DcPtr d = FindDc(dc);
  if (!d) return CLR_INVALID;
  PixelWriter px(*d);
  // At would write outside the surface without this test. A point outside the clip is refused as
  // well.
  if (!px.Valid() || !px.Inside(x, y)) return CLR_INVALID;
  *px.At(x, y) = OpaquePixel(color);
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DcPtr d = FindDc(dc);
  if (!d) return CLR_INVALID;
  cairo_surface_t* s = DcSurface(*d);
  if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
    return CLR_INVALID;
  // Drawing still pending in cairo must reach memory before the pixel is read.
  cairo_surface_flush(s);
  const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  std::uint32_t p;
  std::memcpy(&p, row + 4 * x, 4);
  return ColorOfPixel(p);
}

}  // namespace platform

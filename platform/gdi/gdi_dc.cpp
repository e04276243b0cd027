// Device contexts: window DCs, memory DCs, object selection and DC state.
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/surface_access.h"
#include "platform/handle_table.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

HandleTable<DeviceContext, HDC>& Dcs() {
  static auto* table = new HandleTable<DeviceContext, HDC>(0x400000);
  return *table;
}

// The 1 x 1 placeholder a new memory DC starts with; it has no surface.
const Selected& DefaultBitmap() {
  // Created once and shared by all new memory DCs. Being marked as stock, it is exempt from the
  // one-context rule that SelectObject applies to other bitmaps.
  static const Selected selected = [] {
    auto o = std::make_shared<GdiObjectData>();
    o->kind = GdiKind::Bitmap;
    o->stock = true;
    Selected s;
    s.object = o;
    s.handle = AddGdiObject(o);
    return s;
  }();
  return selected;
}

Selected Stock(int index) {
  Selected s;
  s.handle = GetStockObject(index);
  s.object = FindGdiObject(s.handle);
  return s;
}

// Gives a context its default brush, pen and font, so these slots are filled before the first
// SelectObject and there is a previous handle to return.
DcPtr NewDc() {
  auto dc = std::make_shared<DeviceContext>();
  dc->brush = Stock(WHITE_BRUSH);
  dc->pen = Stock(BLACK_PEN);
  dc->font = Stock(SYSTEM_FONT);
  return dc;
}

// Gives back the claim SelectObject took on a bitmap. Stock bitmaps are never counted, so they
// must be skipped here too or the count would go below zero.
void ReleaseBitmap(DeviceContext& dc) {
  if (dc.bitmap.object && !dc.bitmap.object->stock) --dc.bitmap.object->selectedInto;
}

}  // namespace

DcPtr FindDc(HDC dc) { return dc ? Dcs().Find(dc) : nullptr; }

// A null clip leaves drawing unrestricted; otherwise the rectangle is copied, and CreateDcContext
// applies it to each cairo context it makes.
HDC CreateWindowDc(HWND hwnd, const RECT* clip) {
  if (hwnd && !FindWindowObject(hwnd)) return nullptr;  // null: the screen, which has no pixels here
  DcPtr dc = NewDc();
  dc->window = hwnd;
  if (clip) {
    dc->clipped = true;
    dc->clip = *clip;
  }
  return Dcs().Add(dc);
}

HDC GetDC(HWND hwnd) { return CreateWindowDc(hwnd, nullptr); }

int ReleaseDC(HWND hwnd, HDC dc) {
  DcPtr d = FindDc(dc);
  // Memory DCs are refused; they end through DeleteDC, which also gives back their bitmap.
  if (!d || d->memory) return 0;
  Dcs().Remove(dc);
  // What was drawn through the context is now due to be shown. A null hwnd falls back to the
  // window the context was made for.
  MarkForPresent(hwnd ? hwnd : d->window);
  return 1;
}

HDC CreateCompatibleDC(HDC /*dc*/) {
  DcPtr dc = NewDc();
  dc->memory = true;
  dc->bitmap = DefaultBitmap();
  return Dcs().Add(dc);
}

BOOL DeleteDC(HDC dc) {
  DcPtr d = FindDc(dc);
  if (!d) return FALSE;
  // Without this the bitmap would still count as selected, and no other context could take it.
  if (d->memory) ReleaseBitmap(*d);
  Dcs().Remove(dc);
  return TRUE;
}

// Puts the object into the slot of its kind and returns the handle it replaces, which callers keep
// to restore later. On failure it returns null and changes nothing.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DcPtr d = FindDc(dc);
  GdiObjectPtr o = FindGdiObject(object);
  if (!d || !o) return nullptr;
  Selected incoming{object, o};
  Selected* slot = nullptr;
  switch (o->kind) {
    case GdiKind::Bitmap:
      if (!d->memory) return nullptr;  // only memory DCs take bitmaps
      // Must come before the next test: a bitmap selected here already has a count of 1 and would
      // be refused as if another context held it.
      if (d->bitmap.object == o) return object;
      if (!o->stock && o->selectedInto > 0) return nullptr;  // already in another DC
      // All refusals are behind us, so the old bitmap can be given up and the new one claimed
      // without leaving the counts half changed.
      ReleaseBitmap(*d);
      if (!o->stock) ++o->selectedInto;
      slot = &d->bitmap;
      break;
    case GdiKind::Brush: slot = &d->brush; break;
    case GdiKind::Pen: slot = &d->pen; break;
    case GdiKind::Font: slot = &d->font; break;
  }
  HGDIOBJ previous = slot->handle;
  *slot = incoming;
  return previous;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  DcPtr d = FindDc(dc);
  if (!d) return nullptr;
  switch (type) {
    case OBJ_BITMAP: return d->bitmap.handle;
    case OBJ_BRUSH: return d->brush.handle;
    case OBJ_PEN: return d->pen.handle;
    case OBJ_FONT: return d->font.handle;
    default: return nullptr;
  }
}

// Null when there is nothing to draw on: a memory DC that still has the placeholder bitmap, or a
// window that no longer exists. The window is looked up on every call, so a context may outlive
// it.
cairo_surface_t* DcSurface(const DeviceContext& dc) {
  if (dc.memory) return dc.bitmap.object ? dc.bitmap.object->surface : nullptr;
  WindowPtr w = FindWindowObject(dc.window);
  return w ? ClientSurface(*w) : nullptr;
}

cairo_surface_t* SurfaceOfDc(HDC dc) {
  DcPtr d = FindDc(dc);
  return d ? DcSurface(*d) : nullptr;
}

// The caller owns the returned context and ends it with cairo_destroy; null means there is no
// surface.
cairo_t* CreateDcContext(const DeviceContext& dc) {
  cairo_surface_t* s = DcSurface(dc);
  if (!s) return nullptr;
  cairo_t* cr = cairo_create(s);
  if (dc.clipped) {
    // Cairo takes a width and height, not a right and bottom edge: a clip from (10, 20) to (60,
    // 50) becomes 50 by 30.
    cairo_rectangle(cr, dc.clip.left, dc.clip.top, dc.clip.right - dc.clip.left, dc.clip.bottom - dc.clip.top);
    cairo_clip(cr);
  }
  return cr;
}

void SetSourceColor(cairo_t* cr, COLORREF c) {
  // Red is in the lowest byte of a COLORREF: RGB(200, 40, 40) is 0x2828C8, whose low byte 0xC8
  // gives 200 / 255, about 0.78.
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  DcPtr d = FindDc(dc);
  if (!d) return CLR_INVALID;
  const COLORREF previous = d->textColor;
  // Only the three colour bytes are kept, so a stored colour can't be equal to CLR_INVALID, the
  // error result.
  d->textColor = color & 0xFFFFFF;
  return previous;
}

COLORREF GetTextColor(HDC dc) {
  DcPtr d = FindDc(dc);
  return d ? d->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DcPtr d = FindDc(dc);
  if (!d) return CLR_INVALID;
  const COLORREF previous = d->bkColor;
  d->bkColor = color & 0xFFFFFF;
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  DcPtr d = FindDc(dc);
  // An unknown mode leaves the current one in place; 0 reports the failure.
  if (!d || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = d->bkMode;
  d->bkMode = mode;
  return previous;
}

int GetBkMode(HDC dc) {
  DcPtr d = FindDc(dc);
  return d ? d->bkMode : 0;
}

}  // namespace platform

// Bitmaps, brushes, pens, fonts and stock objects.
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/surface_access.h"
#include "platform/handle_table.h"

namespace platform {
namespace {

// The table is allocated once and never freed, so handles still resolve while other static objects
// are being destroyed at exit.
HandleTable<GdiObjectData, HGDIOBJ>& Objects() {
  static auto* table = new HandleTable<GdiObjectData, HGDIOBJ>(0x200000);
  return *table;
}

// Gives null for an index it doesn't know. Pens keep penWidth 0, which LineTo draws as one pixel.
// The two fonts differ in the sign of their height: 16 is a cell height, while -11 is an em size
// of 11 pixels (see EmPixels).
GdiObjectPtr MakeStock(int index) {
  auto o = std::make_shared<GdiObjectData>();
  o->stock = true;
  switch (index) {
    case WHITE_BRUSH: o->kind = GdiKind::Brush; o->color = RGB(255, 255, 255); break;
    case LTGRAY_BRUSH: o->kind = GdiKind::Brush; o->color = RGB(192, 192, 192); break;
    case GRAY_BRUSH: o->kind = GdiKind::Brush; o->color = RGB(128, 128, 128); break;
    case DKGRAY_BRUSH: o->kind = GdiKind::Brush; o->color = RGB(64, 64, 64); break;
    case BLACK_BRUSH: o->kind = GdiKind::Brush; o->color = RGB(0, 0, 0); break;
    case NULL_BRUSH: o->kind = GdiKind::Brush; o->hollow = true; break;
    case WHITE_PEN: o->kind = GdiKind::Pen; o->color = RGB(255, 255, 255); break;
    case BLACK_PEN: o->kind = GdiKind::Pen; o->color = RGB(0, 0, 0); break;
    case NULL_PEN: o->kind = GdiKind::Pen; o->hollow = true; break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
      o->kind = GdiKind::Font;
      o->font.lfHeight = index == SYSTEM_FONT ? 16 : -11;
      o->font.lfWeight = FW_NORMAL;
      std::strcpy(o->font.lfFaceName, "DejaVu Sans");
      break;
    default: return nullptr;
  }
  return o;
}

}  // namespace

// Null both for a null handle and for one the table doesn't hold. The result is a shared
// reference, so the object outlives a DeleteObject made while the caller is using it.
GdiObjectPtr FindGdiObject(HGDIOBJ handle) { return handle ? Objects().Find(handle) : nullptr; }

HGDIOBJ AddGdiObject(GdiObjectPtr object) { return Objects().Add(std::move(object)); }

// Each stock object is made on first request, and later calls return the same handle. The lock
// spans both lookup and insertion, so two threads can't create two handles for one index. An
// unknown index gives null and isn't remembered.
HGDIOBJ GetStockObject(int index) {
  static std::mutex mutex;
  static std::map<int, HGDIOBJ> stock;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = stock.find(index);
  if (it != stock.end()) return it->second;
  GdiObjectPtr o = MakeStock(index);
  if (!o) return nullptr;
  HGDIOBJ h = AddGdiObject(o);
  stock.emplace(index, h);
  return h;
}

// Accepts only healthy ARGB32 image surfaces, because the drawing code reads them through the
// image getters at 4 bytes a pixel. The object takes its own reference, which ~GdiObjectData
// releases; the caller keeps and must still release its own.
HBITMAP CreateBitmapFromSurface(cairo_surface_t* argb32) {
  if (argb32 == nullptr || cairo_surface_status(argb32) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(argb32) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(argb32) != CAIRO_FORMAT_ARGB32)
    return nullptr;
  auto o = std::make_shared<GdiObjectData>();
  o->kind = GdiKind::Bitmap;
  o->surface = cairo_surface_reference(argb32);
  return AddGdiObject(o);
}

HBITMAP CreateCompatibleBitmap(HDC /*dc*/, int width, int height) {
  // The limit bounds the memory of one bitmap: 16384 x 16384 pixels of 4 bytes are 1 GiB.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // On failure cairo returns an error surface rather than null, so the status is what must be
  // tested.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  HBITMAP b = CreateBitmapFromSurface(s);
  // Drops the creation reference; the bitmap object now holds the remaining one.
  cairo_surface_destroy(s);
  return b;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto o = std::make_shared<GdiObjectData>();
  o->kind = GdiKind::Brush;
  // Only the three colour bytes are kept, so flag bits in the top byte don't reach the drawing
  // code.
  o->color = color & 0xFFFFFF;
  return AddGdiObject(o);
}

// PS_NULL is the one style told apart; it makes the pen hollow. A negative width becomes 0, which
// draws like 1.
HPEN CreatePen(int style, int width, COLORREF color) {
  auto o = std::make_shared<GdiObjectData>();
  o->kind = GdiKind::Pen;
  o->color = color & 0xFFFFFF;
  o->hollow = style == PS_NULL;
  o->penWidth = std::max(width, 0);
  return AddGdiObject(o);
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  auto o = std::make_shared<GdiObjectData>();
  o->kind = GdiKind::Font;
  o->font = *font;
  // The caller's array may be full with no terminator, and DescriptionOf later reads the name as a
  // C string.
  o->font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return AddGdiObject(o);
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, const char* face) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic != 0);
  lf.lfUnderline = static_cast<BYTE>(underline != 0);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // Copies at most LF_FACESIZE - 1 characters into a zeroed struct, so the name stays terminated.
  // A null face leaves the name empty, for which DescriptionOf chooses a default family.
  if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// The handle stops resolving at once, even if the object lives on in a DC. A second delete of the
// same handle therefore returns FALSE, whereas a stock object reports success each time and stays
// usable.
BOOL DeleteObject(HGDIOBJ object) {
  GdiObjectPtr o = FindGdiObject(object);
  if (!o) return FALSE;
  if (o->stock) return TRUE;  // stock objects are never deleted
  Objects().Remove(object);   // a DC that still holds it keeps it alive until replaced
  return TRUE;
}

// DCs live outside the object table, so they are looked up only when the handle is no GDI object.
// A handle found in neither gives 0.
DWORD GetObjectType(HGDIOBJ object) {
  GdiObjectPtr o = FindGdiObject(object);
  if (!o) {
    if (FindDc(reinterpret_cast<HDC>(object))) return FindDc(reinterpret_cast<HDC>(object))->memory ? OBJ_MEMDC : OBJ_DC;
    return 0;
  }
  switch (o->kind) {
    case GdiKind::Bitmap: return OBJ_BITMAP;
    case GdiKind::Brush: return OBJ_BRUSH;
    case GdiKind::Pen: return OBJ_PEN;
    case GdiKind::Font: return OBJ_FONT;
  }
  return 0;
}

// A null out asks for the size needed. Bitmaps are copied whole or not at all, while a font may be
// cut to the caller's size, and the return value is the number of bytes written. Brushes and pens
// give 0.
int GetObjectA(HGDIOBJ object, int size, void* out) {
  GdiObjectPtr o = FindGdiObject(object);
  if (!o) return 0;
  if (o->kind == GdiKind::Bitmap) {
    if (!out) return sizeof(BITMAP);
    // The cast keeps the comparison signed; otherwise a negative size would turn into a huge one
    // and pass.
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP bm{};
    // A bitmap object without a surface is described as a single 32-bit pixel: 1 by 1, with 4
    // bytes a row.
    bm.bmWidth = o->surface ? cairo_image_surface_get_width(o->surface) : 1;
    bm.bmHeight = o->surface ? cairo_image_surface_get_height(o->surface) : 1;
    bm.bmWidthBytes = o->surface ? cairo_image_surface_get_stride(o->surface) : 4;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    bm.bmBits = nullptr;
    std::memcpy(out, &bm, sizeof(bm));
    return sizeof(BITMAP);
  }
  if (o->kind == GdiKind::Font) {
    if (!out) return sizeof(LOGFONTA);
    const int n = std::min<int>(size, sizeof(LOGFONTA));
    if (n <= 0) return 0;
    std::memcpy(out, &o->font, static_cast<std::size_t>(n));
    return n;
  }
  return 0;
}

}  // namespace platform

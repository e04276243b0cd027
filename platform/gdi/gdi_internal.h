// The layer's records behind GDI handles: objects (bitmaps, brushes, pens,
// fonts) and device contexts. A DC holds shared references to what is
// selected into it, so deleting a selected object never leaves it dangling.
#pragma once

#include "platform/imports/cairo_imports.h"

#include <memory>

#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"

namespace platform {

enum class GdiKind { Bitmap, Brush, Pen, Font };

struct GdiObjectData {
  GdiKind kind = GdiKind::Brush;
  bool stock = false;
  cairo_surface_t* surface = nullptr;  // bitmaps: ARGB32 image surface
  int selectedInto = 0;                // bitmaps: number of DCs holding it (at most one)
  COLORREF color = 0;                  // brushes and pens
  bool hollow = false;                 // NULL_BRUSH / PS_NULL
  int penWidth = 0;
  LOGFONTA font{};

  ~GdiObjectData() {
    if (surface) cairo_surface_destroy(surface);
  }
};

using GdiObjectPtr = std::shared_ptr<GdiObjectData>;

struct Selected {
  HGDIOBJ handle = nullptr;
  GdiObjectPtr object;
};

struct DeviceContext {
  HWND window = nullptr;  // window DCs draw on the window's surface
  bool memory = false;    // memory DCs draw on the selected bitmap
  Selected bitmap, brush, pen, font;
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  POINT position{0, 0};
  bool clipped = false;
  RECT clip{};
};

using DcPtr = std::shared_ptr<DeviceContext>;

GdiObjectPtr FindGdiObject(HGDIOBJ handle);
HGDIOBJ AddGdiObject(GdiObjectPtr object);
DcPtr FindDc(HDC dc);

// A DC on the window's client surface, clipped to `clip` when given.
HDC CreateWindowDc(HWND hwnd, const RECT* clip);
// The surface a DC draws on now (a window's surface changes when it is resized).
cairo_surface_t* DcSurface(const DeviceContext& dc);
// A cairo context on the DC's surface with its clip applied; null when there is none.
cairo_t* CreateDcContext(const DeviceContext& dc);

void SetSourceColor(cairo_t* cr, COLORREF color);

}  // namespace platform

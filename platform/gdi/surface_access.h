// The seam between the window and GDI half of the layer and its anti-aliased
// graphics half: a device context draws onto a cairo surface (a window's own
// surface or the bitmap selected into a memory context), and bitmaps can be
// made from decoded images. Internal to the layer; widgets never include it.
#pragma once

#include "platform/imports/cairo_imports.h"

#include "platform/win_types.h"

namespace platform {

// The surface a device context currently draws on, or null (a memory context
// with no bitmap selected). The surface stays owned by the context's target.
PLATFORM_API cairo_surface_t* SurfaceOfDc(HDC dc);

// A GDI bitmap holding a reference to an ARGB32 image surface.
PLATFORM_API HBITMAP CreateBitmapFromSurface(cairo_surface_t* argb32);

}  // namespace platform

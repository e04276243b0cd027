// A graphics object straight on a cairo image surface, for the layer's own
// tests and benchmarks; widgets draw through device contexts instead.
#pragma once

#include "platform/imports/cairo_imports.h"

#include "platform/gdiplus/gdiplus_types.h"

namespace platform {

PLATFORM_API Status GdipCreateFromSurface(cairo_surface_t* surface, GpGraphics** graphics);

}  // namespace platform

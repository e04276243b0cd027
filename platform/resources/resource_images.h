// Images taken from a module's resources: bitmaps (RT_BITMAP, a device-
// independent bitmap or a PNG) as GDI bitmaps, and icons from an icon group
// (RT_GROUP_ICON naming RT_ICON images, each a PNG or an icon bitmap).
#pragma once

#include "platform/imports/cairo_imports.h"

#include "platform/resources/module_resources.h"

namespace platform {

// A new GDI bitmap (32-bit ARGB) of the module's bitmap resource; null when
// it is missing or cannot be decoded. The caller deletes it with DeleteObject.
PLATFORM_API HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name);

// The icon of the module's icon group: the 32 x 32 image of most colours, or
// else the largest. Shared: loading it again gives the same handle, which
// stays valid until the module withdraws its resources. Null when missing.
PLATFORM_API HICON LoadIconA(HINSTANCE module, LPCSTR name);

// Shared icons are not destroyed; true for any icon the layer made.
PLATFORM_API BOOL DestroyIcon(HICON icon);

// The icon's image (owned by the icon), for a backend that shows it; null for
// an unknown handle.
PLATFORM_API cairo_surface_t* SurfaceOfIcon(HICON icon);

}  // namespace platform

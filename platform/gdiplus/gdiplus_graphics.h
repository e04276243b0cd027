// A graphics object: anti-aliased drawing on a device context's surface, with
// its smoothing, text rendering hint, world transform and clip.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace platform {

// A graphics drawing on what `dc` draws on (a window's surface or the bitmap
// selected into a memory context). InvalidParameter when the context has no
// surface. The graphics keeps the surface alive; delete it before the
// context is reused for another bitmap.
PLATFORM_API Status GdipCreateFromHDC(HDC dc, GpGraphics** graphics);
PLATFORM_API Status GdipDeleteGraphics(GpGraphics* graphics);

// Anti-aliased (AntiAlias, AntiAlias8x8, HighQuality) or aliased (Default,
// HighSpeed, None) lines, curves and areas.
PLATFORM_API Status GdipSetSmoothingMode(GpGraphics* graphics, SmoothingMode mode);
PLATFORM_API Status GdipGetSmoothingMode(GpGraphics* graphics, SmoothingMode* mode);

// Text: single bit per pixel (1, 2), grey anti-aliasing (0, 3, 4) or
// sub-pixel ClearType-like anti-aliasing (5); the grid-fitted hints (1, 3, 5)
// hint outlines and round glyph advances to whole pixels.
PLATFORM_API Status GdipSetTextRenderingHint(GpGraphics* graphics, TextRenderingHint hint);
PLATFORM_API Status GdipGetTextRenderingHint(GpGraphics* graphics, TextRenderingHint* hint);

PLATFORM_API Status GdipSetWorldTransform(GpGraphics* graphics, GpMatrix* matrix);
PLATFORM_API Status GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix);
PLATFORM_API Status GdipResetWorldTransform(GpGraphics* graphics);
PLATFORM_API Status GdipMultiplyWorldTransform(GpGraphics* graphics, const GpMatrix* matrix,
                                            MatrixOrder order);
PLATFORM_API Status GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy,
                                             MatrixOrder order);
PLATFORM_API Status GdipScaleWorldTransform(GpGraphics* graphics, REAL sx, REAL sy, MatrixOrder order);
PLATFORM_API Status GdipRotateWorldTransform(GpGraphics* graphics, REAL angle, MatrixOrder order);

// Clips to a rectangle in world coordinates, taken through the world transform
// in force now (later transform changes do not move the clip). Replace and
// Intersect are supported; other modes answer NotImplemented.
PLATFORM_API Status GdipSetClipRect(GpGraphics* graphics, REAL x, REAL y, REAL width, REAL height,
                                 CombineMode mode);
PLATFORM_API Status GdipSetClipRectI(GpGraphics* graphics, INT x, INT y, INT width, INT height,
                                  CombineMode mode);
PLATFORM_API Status GdipResetClip(GpGraphics* graphics);

// Fills the clip area (everything without a clip) with `color`, replacing
// what was there.
PLATFORM_API Status GdipGraphicsClear(GpGraphics* graphics, ARGB color);

}  // namespace platform

// The objects behind the anti-aliased drawing interface's opaque types, and
// the helpers its drawing calls share. Internal to the layer.
//
// Coordinates: world coordinates go through the graphics' world transform to
// device pixels. As on the platform, a device pixel's centre lies on integer
// coordinates, so lines, curves and filled areas are shifted by half a pixel
// onto cairo's grid (whose pixel centres lie at +0.5); images, text and clip
// rectangles keep pixel corners on integer coordinates.
#pragma once

#include "platform/imports/cairo_imports.h"

#include <array>
#include <string>
#include <vector>

#include "platform/gdiplus/gdiplus_types.h"

// glib (under pango) defines TRUE and FALSE as macros, which would break the
// layer's own constants; files that need pango include it after the layer's
// headers.
typedef struct _PangoContext PangoContext;

namespace platform {

struct DevicePoint {
  double x;
  double y;
};

}  // namespace platform

struct platform::GpGraphics {
  cairo_surface_t* surface = nullptr;  // referenced
  cairo_t* cr = nullptr;
  SmoothingMode smoothing = SmoothingModeDefault;
  TextRenderingHint text_hint = TextRenderingHintSystemDefault;
  cairo_matrix_t world{1, 0, 0, 1, 0, 0};
  // The clip: the intersection of these device-space quadrilaterals (none:
  // no clip).
  std::vector<std::array<DevicePoint, 4>> clip;
  PangoContext* text_context = nullptr;  // made on first text use
};

struct platform::GpPen {
  ARGB color;
  REAL width;
  Unit unit;
};

struct platform::GpMatrix {
  cairo_matrix_t m;
};

struct platform::GpFontFamily {
  std::string name;      // as asked for, or the generic family's name
  std::string resolved;  // the installed family that draws it
};

struct platform::GpFont {
  std::string family;  // installed family
  std::string family_name;
  REAL size;
  INT style;
  Unit unit;
  double em_world;  // em size in world units (device pixels at identity)
};

struct platform::GpStringFormat {
  INT flags;
  LANGID language;
  StringAlignment align = StringAlignmentNear;
  StringAlignment line_align = StringAlignmentNear;
};

namespace platform {

struct SolidFillObject final : GpSolidFill {
  explicit SolidFillObject(ARGB c) : color(c) {}
  ARGB color;
};

struct BitmapObject final : GpBitmap {
  explicit BitmapObject(cairo_surface_t* s) : surface(s) {}
  cairo_surface_t* surface;  // ARGB32, owned
};

inline SolidFillObject* SolidFillOf(GpBrush* brush) { return static_cast<SolidFillObject*>(brush); }
inline const SolidFillObject* SolidFillOf(const GpBrush* brush) {
  return static_cast<const SolidFillObject*>(brush);
}
inline BitmapObject* BitmapOf(GpImage* image) { return static_cast<BitmapObject*>(image); }
inline const BitmapObject* BitmapOf(const GpImage* image) {
  return static_cast<const BitmapObject*>(image);
}

// True while a start-up token is held.
bool GdiplusStarted();

// A graphics drawing on `surface` (referenced for the graphics' lifetime).
Status CreateGraphicsOnSurface(cairo_surface_t* surface, GpGraphics** graphics);

void SetSourceArgb(cairo_t* cr, ARGB color);

// A world point in device coordinates on cairo's grid (half-pixel shift).
DevicePoint ToDevicePath(const GpGraphics& graphics, double x, double y);

// The device width of a pen: its width in its unit times the world
// transform's scale (the square root of its determinant), at least a pixel.
double PenDeviceWidth(const GpPen& pen, const cairo_matrix_t& world);

// Pixels per unit (96 dots per inch), for units other than world and display.
double PixelsPerUnit(Unit unit);

// Saves the cairo state, sets the clip and the identity transform and the
// smoothing, and restores and flushes at the end of a drawing call.
class DrawScope {
 public:
  explicit DrawScope(GpGraphics& graphics);
  ~DrawScope();
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;

 private:
  GpGraphics& graphics_;
};

}  // namespace platform

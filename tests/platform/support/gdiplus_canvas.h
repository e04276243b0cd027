// Test helpers for the anti-aliased drawing interface: a start-up session,
// and a canvas (an image surface with a graphics on it) whose pixels the
// tests read back.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/gdiplus/gdiplus.h"
#include "tests/support/gdiplus_session.h"

namespace trivo::gdiplus_test {

using test_support::GdiplusSession;

class Canvas {
 public:
  // An opaque canvas filled with `background` and a graphics on it with
  // anti-aliasing on.
  Canvas(int width, int height, platform::ARGB background = 0xFFFFFFFF);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  platform::GpGraphics* graphics() const { return graphics_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The pixel, not premultiplied (0xAARRGGBB).
  platform::ARGB Pixel(int x, int y) const;

  // How much of the pixel an opaque black drawing on the white background
  // covers: 0 (white) to 1 (black), from the green channel.
  double Ink(int x, int y) const;

  // The sum of Ink over the canvas: the painted area in pixels.
  double InkedArea() const;

  // The bounding box of pixels with Ink above `threshold`; false when none.
  bool InkBounds(double threshold, int& left, int& top, int& right, int& bottom) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  platform::GpGraphics* graphics_ = nullptr;
};

// Pen and brush owners for the tests.
struct Pen {
  Pen(platform::ARGB colour, float width, platform::Unit unit = platform::UnitWorld);
  ~Pen();
  platform::GpPen* pen = nullptr;
};

struct Brush {
  explicit Brush(platform::ARGB colour);
  ~Brush();
  platform::GpBrush* get() const { return brush; }
  platform::GpSolidFill* brush = nullptr;
};

int Channel(platform::ARGB colour, int shift);

}  // namespace trivo::gdiplus_test

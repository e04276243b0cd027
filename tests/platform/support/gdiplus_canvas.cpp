/*
 * Backs the drawing tests with a cairo image surface that the graphics object draws on and the
 * tests read back directly. Ink, InkedArea and InkBounds all go through Pixel, which flushes the
 * surface and undoes cairo's premultiplication, so they can be called between drawing calls. Pen
 * and Brush create their object in the constructor and delete it in the destructor; a failed
 * creation is recorded as a test failure without ending the test.
 */
#include "support/gdiplus_canvas.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdiplus/gdiplus_surface.h"

namespace trivo::gdiplus_test {

using namespace platform;

Canvas::Canvas(int width, int height, ARGB background)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  EXPECT_EQ(GdipCreateFromSurface(surface_, &graphics_), Ok);
  EXPECT_EQ(GdipGraphicsClear(graphics_, background), Ok);
  EXPECT_EQ(GdipSetSmoothingMode(graphics_, SmoothingModeAntiAlias), Ok);
}

Canvas::~Canvas() {
  // The graphics goes first, while the surface it was created on is still held.
  if (graphics_) GdipDeleteGraphics(graphics_);
  cairo_surface_destroy(surface_);
}

ARGB Canvas::Pixel(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  std::uint32_t p;
  std::memcpy(&p, row + 4 * x, sizeof p);
  const std::uint32_t a = p >> 24;
  // Besides being fully transparent, such a pixel would make un divide by zero.
  if (a == 0) return 0;
  // Rounded division by alpha: a stored 0x40 at alpha 0x80 gives (64 * 255 + 64) / 128 = 128.
  auto un = [a](std::uint32_t c) { return (c * 255 + a / 2) / a; };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

double Canvas::Ink(int x, int y) const { return 1.0 - Channel(Pixel(x, y), 8) / 255.0; }

double Canvas::InkedArea() const {
  double sum = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) sum += Ink(x, y);
  }
  return sum;
}

bool Canvas::InkBounds(double threshold, int& left, int& top, int& right, int& bottom) const {
  bool any = false;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (Ink(x, y) <= threshold) continue;
      // The first inked pixel seeds all four edges, which are inclusive; without one they keep the
      // caller's values.
      if (!any) {
        left = right = x;
        top = bottom = y;
        any = true;
      }
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return any;
}

Pen::Pen(ARGB colour, float width, Unit unit) { EXPECT_EQ(GdipCreatePen1(colour, width, unit, &pen), Ok); }
Pen::~Pen() {
  if (pen) GdipDeletePen(pen);
}

Brush::Brush(ARGB colour) { EXPECT_EQ(GdipCreateSolidFill(colour, &brush), Ok); }
Brush::~Brush() {
  if (brush) GdipDeleteBrush(brush);
}

int Channel(ARGB colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

}  // namespace trivo::gdiplus_test

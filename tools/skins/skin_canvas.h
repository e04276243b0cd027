// A cairo image surface with the few drawing steps the skin uses: pixel-true
// rectangles and frames, rounded panels, gradients and pango labels.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/skins/skin_palette.h"

namespace trivo::skins {

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  double size_px = 7.0;
  bool bold = true;
  Rgb colour = palette::kLabel;
  const char* family = kLabelFont;
  double letter_spacing_px = 0.0;
};

class Canvas {
 public:
  // An opaque (RGB24) or transparent (ARGB32) surface, cleared to nothing.
  Canvas(int width, int height, bool with_alpha);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  bool with_alpha() const { return with_alpha_; }

  void SetColour(Rgb colour, double alpha = 1.0);
  // Whole pixels: (x, y) top-left, w x h.
  void Fill(int x, int y, int w, int h, Rgb colour, double alpha = 1.0);
  // A one-pixel frame just inside the rectangle.
  void Frame(int x, int y, int w, int h, Rgb colour, double alpha = 1.0);
  void HLine(int x0, int x1, int y, Rgb colour, double alpha = 1.0);  // x0..x1 inclusive
  void VLine(int x, int y0, int y1, Rgb colour, double alpha = 1.0);  // y0..y1 inclusive
  void RoundedPath(double x, double y, double w, double h, double radius);
  void VerticalGradient(double x, double y, double w, double h, Rgb top, Rgb bottom);
  // A label whose ink is placed by `align` at x and centred vertically on cy.
  void Text(double x, double cy, const std::string& text, const TextStyle& style,
            Align align = Align::kCentre);
  // The ink width of a label in pixels.
  double TextWidth(const std::string& text, const TextStyle& style);
  // Copies another canvas's pixels to (x, y).
  void Paste(const Canvas& source, int x, int y);
  // Copies a rectangle of this canvas into a new opaque canvas.
  void CopyTo(Canvas& target, int x, int y) const;

 private:
  int width_;
  int height_;
  bool with_alpha_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace trivo::skins

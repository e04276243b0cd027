/*
 * Paints strips of button pictures, one state per frame, on top of a copied piece of the panel.
 * Both strip functions first lay that ground under the whole strip and then draw the frames, since
 * the copy would otherwise cover them. Within a frame the raised face comes first, then the glyph,
 * then the label. All helpers draw through the canvas's one cairo context, so those that change
 * its line width or clip save and restore it.
 */
#include "tools/skins/draw_buttons.h"

#include <cmath>

namespace trivo::skins {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Linear blend per channel: t = 0 gives a, 1 gives b. With t = 0.22 the result keeps 78% of a.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Check strips use kUp and kOn, push strips kUp and kPressed.
enum class FaceState { kUp, kOn, kPressed };

void DrawFace(Canvas& c, double x, double y, double w, double h, FaceState state, Rgb on) {
  cairo_t* cr = c.cr();
  // Dark outline, then the face with a one-pixel light rim along its top.
  c.RoundedPath(x + 0.5, y + 0.5, w - 1.0, h - 1.0, 2.5);
  c.SetColour(palette::kButtonEdge);
  cairo_fill(cr);
  Rgb top = palette::kButtonTop;
  Rgb bottom = palette::kButtonBottom;
  if (state == FaceState::kOn) {
    top = Mix(palette::kButtonTop, on, 0.22);
    bottom = Mix(palette::kButtonBottom, on, 0.12);
  } else if (state == FaceState::kPressed) {
    top = Mix(palette::kButtonBottom, palette::kButtonEdge, 0.4);
    bottom = palette::kButtonBottom;
  }
  // The clip holds the gradient and the straight rim line inside the rounded corners. It must be
  // undone by the restore below, or the glyph and label would be cut by it too.
  cairo_save(cr);
  c.RoundedPath(x + 1.0, y + 1.0, w - 2.0, h - 2.0, 2.0);
  cairo_clip(cr);
  c.VerticalGradient(x + 1, y + 1, w - 2, h - 2, top, bottom);
  if (state != FaceState::kPressed) {
    const Rgb rim =
        state == FaceState::kOn ? Mix(palette::kFaceHighlight, on, 0.45) : palette::kFaceHighlight;
    c.Fill(static_cast<int>(x) + 2, static_cast<int>(y) + 1, static_cast<int>(w) - 4, 1, rim);
  }
  cairo_restore(cr);
}

// Each link is 6 wide. Closed, they span cx - 5.2 .. cx + 0.8 and cx - 0.8 .. cx + 5.2, so they
// overlap by 1.6; open, the centres move out to 3.6 and the outlines stand 1.2 apart.
void DrawChainLink(Canvas& c, double cx, double cy, Rgb colour, bool closed) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  c.SetColour(colour);
  cairo_set_line_width(cr, 1.3);
  const double gap = closed ? 2.2 : 3.6;
  // Two rounded links side by side, overlapping when closed.
  c.RoundedPath(cx - gap - 3.0, cy - 2.2, 6.0, 4.4, 2.2);
  cairo_stroke(cr);
  c.RoundedPath(cx + gap - 3.0, cy - 2.2, 6.0, 4.4, 2.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawPadlock(Canvas& c, double cx, double cy, Rgb colour, bool closed) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  c.SetColour(colour);
  cairo_rectangle(cr, cx - 3.0, cy - 0.5, 6.0, 4.5);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  // Open, the shackle moves 2.2 to the right and its left leg stops at cy - 1.0, short of the
  // body, whose top is at cy - 0.5. Closed, both legs reach the body.
  const double shift = closed ? 0.0 : 2.2;
  // With y pointing down, the angles from pi to 2 pi trace the upper half circle. The fill above
  // emptied the path, so no line leads into the arc.
  cairo_arc(cr, cx + shift, cy - 1.5, 2.0, kPi, 2 * kPi);
  cairo_move_to(cr, cx + shift - 2.0, cy - 1.5);
  cairo_line_to(cr, cx + shift - 2.0, cy - (closed ? 0.5 : 1.0));
  cairo_move_to(cr, cx + shift + 2.0, cy - 1.5);
  cairo_line_to(cr, cx + shift + 2.0, cy - 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawLamp(Canvas& c, double cx, double cy, Rgb colour, bool on) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  if (on) {
    // The glow goes down before the lamp so that the body covers its middle; its opacity falls
    // from 0.55 to 0 at radius 5.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0.5, cx, cy, 5.0);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0.0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, 5.0, 0, 2 * kPi);
    cairo_fill(cr);
    // Drops only this function's reference; the context holds its own while the pattern is the
    // source.
    cairo_pattern_destroy(glow);
  }
  c.SetColour(palette::kButtonEdge);
  cairo_arc(cr, cx, cy, 2.9, 0, 2 * kPi);
  cairo_fill(cr);
  // An unlit lamp still shows a quarter of its colour.
  const Rgb body = on ? colour : Mix(palette::kButtonBottom, colour, 0.25);
  c.SetColour(body);
  cairo_arc(cr, cx, cy, 2.1, 0, 2 * kPi);
  cairo_fill(cr);
  if (on) {
    c.SetColour(Mix(colour, Hex(0xFFFFFF), 0.7));
    cairo_arc(cr, cx - 0.6, cy - 0.6, 0.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawArrowDown(Canvas& c, double x, double y, double w, double h, Rgb colour) {
  // The triangle fills the given box: 10 x 8 at the origin has its top corners at (0.5, 1) and
  // (9.5, 1) and its tip at (5, 7.5).
  cairo_t* cr = c.cr();
  c.SetColour(colour);
  cairo_move_to(cr, x + 0.5, y + 1.0);
  cairo_line_to(cr, x + w - 0.5, y + 1.0);
  cairo_line_to(cr, x + w / 2.0, y + h - 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void DrawPolarity(Canvas& c, double cx, double cy, Rgb colour) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  c.SetColour(colour);
  cairo_set_line_width(cr, 1.2);
  cairo_arc(cr, cx, cy, 3.2, 0, 2 * kPi);
  cairo_stroke(cr);
  // The slash runs from upper right to lower left and sticks out of the circle at both ends.
  cairo_move_to(cr, cx + 3.6, cy - 4.6);
  cairo_line_to(cr, cx - 3.6, cy + 4.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// One frame at (x, 0) of the strip.
void DrawFrame(Canvas& c, int x, layout::Size frame, FaceState state, const ButtonLook& look) {
  const bool on = state == FaceState::kOn;
  const double w = frame.w;
  const double h = frame.h;
  if (!look.flat) DrawFace(c, x, 0, w, h, state, look.on);
  // A pressed frame moves its label and centred glyphs down by half a pixel; the arrow takes its
  // place from the frame box and stays put.
  const double press = state == FaceState::kPressed ? 0.5 : 0.0;
  const Rgb ink = on ? look.on : palette::kButtonText;
  const bool has_label = !look.label.empty();
  double glyph_cx = x + w / 2.0;
  const double cy = h / 2.0 + press;
  if (has_label && look.glyph != Glyph::kNone) {
    // Glyph on the left, label on the right.
    glyph_cx = x + 8.0;
  }
  switch (look.glyph) {
    case Glyph::kChainLink:
      DrawChainLink(c, glyph_cx, cy, ink, on);
      break;
    case Glyph::kPadlock:
      DrawPadlock(c, glyph_cx, cy, ink, on);
      break;
    case Glyph::kLamp:
      // The lamp gets the on colour in both states because it does its own dimming, whereas the
      // other glyphs receive the ink already chosen.
      DrawLamp(c, glyph_cx, cy, look.on, on);
      break;
    case Glyph::kArrowDown:
      DrawArrowDown(c, x, 0, w, h, on ? look.on : palette::kLabel);
      break;
    case Glyph::kPolarity:
      DrawPolarity(c, glyph_cx, cy, ink);
      break;
    case Glyph::kNone:
      break;
  }
  if (has_label) {
    TextStyle style;
    style.size_px = look.text_px;
    style.colour = ink;
    // Beside a glyph the label is centred between x + 13 and the frame's right edge: 27.5 from x
    // in a frame 42 wide.
    const double text_x = look.glyph == Glyph::kNone ? x + w / 2.0 : x + (w + 13.0) / 2.0;
    c.Text(text_x, cy, look.label, style);
  }
}

// `at` is the button's place on the ground, which must already be painted there. Frame i starts at
// i * frame.w, the same offsets the strip functions draw at.
void CopyGround(Canvas& strip, const Canvas& ground, layout::Point at, layout::Size frame,
                int frames) {
  Canvas tile(frame.w, frame.h, false);
  ground.CopyTo(tile, at.x, at.y);
  for (int i = 0; i < frames; ++i) strip.Paste(tile, i * frame.w, 0);
}

}  // namespace

void DrawCheckStrip(Canvas& strip, const Canvas& ground, layout::Point at, layout::Size frame,
                    const ButtonLook& look) {
  CopyGround(strip, ground, at, frame, 2);
  DrawFrame(strip, 0, frame, FaceState::kUp, look);
  DrawFrame(strip, frame.w, frame, FaceState::kOn, look);
}

void DrawPushStrip(Canvas& strip, const Canvas& ground, layout::Point at, layout::Size frame,
                   int frames, const ButtonLook& look) {
  CopyGround(strip, ground, at, frame, frames);
  DrawFrame(strip, 0, frame, FaceState::kUp, look);
  // A strip of one frame has no place for the pressed picture, which would start at its right
  // edge.
  if (frames > 1) DrawFrame(strip, frame.w, frame, FaceState::kPressed, look);
}

}  // namespace trivo::skins

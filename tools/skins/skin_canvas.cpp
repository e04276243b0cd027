/*
 * Draws rectangles, rounded outlines, gradients and labels into an in-memory cairo image and
 * copies pixels between such images. Each Canvas keeps one context for its whole life, and the
 * source colour, line width and path set there carry over between calls, so code that strokes or
 * fills through cr() must set what it needs first. Text and TextWidth build their layouts in the
 * same helper, which keeps the measured width in step with the drawn one.
 */
#include "tools/skins/skin_canvas.h"

#include <pango/pangocairo.h>

namespace trivo::skins {
namespace {

// Grey anti-aliasing with light hinting and unrounded metrics (even letter
// spacing at six or seven pixels), set explicitly so that the output does
// not depend on the desktop's settings.
PangoLayout* LayoutFor(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  // Borrowed from the layout, so it is not released here; pango_layout_context_changed below makes
  // the layout take up the new settings.
  PangoContext* context = pango_layout_get_context(layout);
  pango_cairo_context_set_font_options(context, options);
  pango_cairo_context_set_resolution(context, 96.0);
  cairo_font_options_destroy(options);
  pango_layout_context_changed(layout);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.family);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in device pixels times PANGO_SCALE: 6.0 becomes 6144, and the resolution
  // set above does not scale it.
  pango_font_description_set_absolute_size(font, style.size_px * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  if (style.letter_spacing_px != 0.0) {
    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes ownership of the attribute, and the layout holds its own reference to the
    // list.
    pango_attr_list_insert(
        attributes,
        pango_attr_letter_spacing_new(static_cast<int>(style.letter_spacing_px * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  // The caller owns the layout and must release it with g_object_unref.
  return layout;
}

}  // namespace

Canvas::Canvas(int width, int height, bool with_alpha)
    : width_(width),
      height_(height),
      with_alpha_(with_alpha),
      surface_(cairo_image_surface_create(with_alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                          width, height)),
      cr_(cairo_create(surface_)) {
  // The save and restore confine CLEAR to this paint; without them all later drawing would erase.
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::SetColour(Rgb colour, double alpha) {
  cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, alpha);
}

void Canvas::Fill(int x, int y, int w, int h, Rgb colour, double alpha) {
  SetColour(colour, alpha);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
}

void Canvas::Frame(int x, int y, int w, int h, Rgb colour, double alpha) {
  SetColour(colour, alpha);
  cairo_set_line_width(cr_, 1.0);
  // The half-pixel inset centres the stroke on whole pixels: a frame 13 wide at x = 0 runs from
  // 0.5 to 12.5 and covers columns 0 to 12.
  cairo_rectangle(cr_, x + 0.5, y + 0.5, w - 1.0, h - 1.0);
  cairo_stroke(cr_);
}

void Canvas::HLine(int x0, int x1, int y, Rgb colour, double alpha) {
  // Both ends count, hence the + 1: 2 to 12 fills 11 pixels.
  Fill(x0, y, x1 - x0 + 1, 1, colour, alpha);
}

void Canvas::VLine(int x, int y0, int y1, Rgb colour, double alpha) {
  Fill(x, y0, 1, y1 - y0 + 1, colour, alpha);
}

void Canvas::RoundedPath(double x, double y, double w, double h, double radius) {
  const double pi = 3.14159265358979323846;
  // Keeps the first arc from being joined to an earlier current point. The straight sides are the
  // lines cairo_arc adds between one corner and the next.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - radius, y + radius, radius, -pi / 2, 0);
  cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, pi / 2);
  cairo_arc(cr_, x + radius, y + h - radius, radius, pi / 2, pi);
  cairo_arc(cr_, x + radius, y + radius, radius, pi, 3 * pi / 2);
  cairo_close_path(cr_);
}

void Canvas::VerticalGradient(double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr_, gradient);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
  cairo_pattern_destroy(gradient);
}

void Canvas::Text(double x, double cy, const std::string& text, const TextStyle& style,
                  Align align) {
  PangoLayout* layout = LayoutFor(cr_, text, style);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // Subtracting ink.x puts the first inked column, not the layout's origin, at x.
  double left = x - ink.x;
  if (align == Align::kCentre) left = x - ink.x - ink.width / 2.0;
  if (align == Align::kRight) left = x - ink.x - ink.width;
  const double top = cy - ink.y - ink.height / 2.0;
  // Whole pixels keep the hinted stems sharp.
  cairo_move_to(cr_, static_cast<int>(left + 0.5), static_cast<int>(top + 0.5));
  SetColour(style.colour);
  pango_cairo_show_layout(cr_, layout);
  g_object_unref(layout);
}

double Canvas::TextWidth(const std::string& text, const TextStyle& style) {
  PangoLayout* layout = LayoutFor(cr_, text, style);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  g_object_unref(layout);
  return ink.width;
}

void Canvas::Paste(const Canvas& source, int x, int y) {
  cairo_save(cr_);
  cairo_set_source_surface(cr_, source.surface(), x, y);
  // Limits the fill to the source's area; its transparent pixels let the ground show through.
  cairo_rectangle(cr_, x, y, source.width(), source.height());
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Canvas::CopyTo(Canvas& target, int x, int y) const {
  cairo_t* cr = target.cr();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // The negative offset brings pixel (x, y) of this canvas to (0, 0) of the target, whose size
  // decides how much is copied.
  cairo_set_source_surface(cr, surface_, -x, -y);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace trivo::skins

/*
 * Turns a LOGFONTA into a pango font and uses it to measure and draw single lines on a cairo
 * context. The constructor fixes the font options and description on one layout, which all later
 * calls share. Each measuring or drawing call puts its own text into that layout first, so no call
 * depends on the text left by another. Sizes go from pango units to whole pixels on the way out.
 */
#include "platform/gdi/text_render.h"

#include "platform/imports/pango_imports.h"

#include <cmath>
#include <vector>

namespace platform {
namespace {

// A negative height is the em size itself, and 0 stands for a cell of 16. For a positive height
// the font is measured at an em of 100 pixels and scaled: if ascent plus descent come to 125
// there, a cell of 20 gives an em of 20 * 100 / 125 = 16.
double EmPixels(const LOGFONTA& font, const char* family) {
  if (font.lfHeight < 0) return -font.lfHeight;
  const double cell = font.lfHeight == 0 ? 16.0 : font.lfHeight;
  // A positive height is the cell height (ascent + descent): scale the em to fit.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  PangoFontDescription* d = pango_font_description_from_string(family);
  pango_font_description_set_absolute_size(d, 100.0 * PANGO_SCALE);
  PangoFontMetrics* m = pango_context_get_metrics(context, d, nullptr);
  const double extent =
      (pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / static_cast<double>(PANGO_SCALE);
  pango_font_metrics_unref(m);
  pango_font_description_free(d);
  // The context and metrics are owned here and released; the default font map belongs to pango and
  // must not be.
  g_object_unref(context);
  return extent > 0 ? cell * 100.0 / extent : cell;
}

// The caller frees the result. Weights are held within 100 to 900, with FW_DONTCARE read as
// normal. The size is set as absolute because a size in points would be scaled by the resolution.
PangoFontDescription* DescriptionOf(const LOGFONTA& font) {
  const char* family = font.lfFaceName[0] ? font.lfFaceName : "DejaVu Sans";
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, family);
  const int weight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : std::max(100, std::min<int>(900, font.lfWeight));
  pango_font_description_set_weight(d, static_cast<PangoWeight>(weight));
  pango_font_description_set_style(d, font.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(d, EmPixels(font, family) * PANGO_SCALE);
  return d;
}

// Must run before the layout is created, since pango takes the context's font options at that
// moment.
void ApplyFontOptions(cairo_t* cr, const LOGFONTA& font) {
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, font.lfQuality == NONANTIALIASED_QUALITY ? CAIRO_ANTIALIAS_NONE
                                                                               : CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

}  // namespace

std::string Latin1ToUtf8(const char* text, std::size_t count) {
  std::string out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // char may be signed, so without the cast bytes from 0x80 up would be negative and pass as
    // ASCII. 0xE9 becomes the two bytes 0xC3 0xA9.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

TextRenderer::TextRenderer(cairo_t* cr, const LOGFONTA& font) : cr_(cr), ownsContext_(cr == nullptr) {
  if (ownsContext_) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cr_ = cairo_create(scratch);
    // The context holds its own reference to the surface, so this one can go at once.
    cairo_surface_destroy(scratch);
  }
  ApplyFontOptions(cr_, font);
  layout_ = pango_cairo_create_layout(cr_);
  PangoFontDescription* d = DescriptionOf(font);
  pango_layout_set_font_description(layout_, d);
  pango_font_description_free(d);
  // Keeps a newline inside the text from starting a second line, so measured heights stay those of
  // one line.
  pango_layout_set_single_paragraph_mode(layout_, TRUE);
}

TextRenderer::~TextRenderer() {
  g_object_unref(layout_);
  // A context passed in stays the caller's to destroy.
  if (ownsContext_) cairo_destroy(cr_);
}

SIZE TextRenderer::Measure(const std::string& utf8) {
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  const double w = logical.width / static_cast<double>(PANGO_SCALE);
  const double h = logical.height / static_cast<double>(PANGO_SCALE);
  // Rounds up so that a fractional width isn't cut off: 10.2 becomes 11.
  return SIZE{static_cast<LONG>(std::ceil(w)), static_cast<LONG>(std::ceil(h))};
}

int TextRenderer::LineHeight() { return Measure("Ag").cy; }

void TextRenderer::Draw(int x, int y, const std::string& utf8, COLORREF color) {
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  cairo_save(cr_);
  // Blends the glyph edges over what is there; a caller's SOURCE operator is overridden here and
  // comes back with the restore.
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  cairo_set_source_rgb(cr_, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout_);
  cairo_restore(cr_);
}

// Pango positions go by UTF-8 byte index, so the index moves 2 bytes for characters from 0x80 up:
// 'a' followed by 0xE9 is looked up at 0, 1 and 3. The last lookup, at the text's end, gives the
// closing edge, so n characters yield n + 1 values.
std::vector<int> TextRenderer::CharacterEdges(const std::string& latin1) {
  const std::string utf8 = Latin1ToUtf8(latin1.data(), latin1.size());
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  std::vector<int> edges;
  edges.reserve(latin1.size() + 1);
  int byteIndex = 0;
  for (std::size_t i = 0; i <= latin1.size(); ++i) {
    PangoRectangle pos;
    pango_layout_index_to_pos(layout_, byteIndex, &pos);
    edges.push_back(static_cast<int>(std::lround(pos.x / static_cast<double>(PANGO_SCALE))));
    if (i < latin1.size()) byteIndex += static_cast<unsigned char>(latin1[i]) < 0x80 ? 1 : 2;
  }
  return edges;
}

}  // namespace platform

// Strings laid out with pango on the graphics' cairo context, through the
// world transform, in the font options the text rendering hint asks for.
#include <cmath>

#include "platform/gdiplus/gdiplus_internal.h"
#include "platform/gdiplus/gdiplus_text.h"

#include "platform/imports/pango_imports.h"  // after the layer's headers: glib defines TRUE

namespace platform {
namespace {

// Turns the text hint into font options on the text context, which must already exist. It runs for
// every layout, so a changed hint takes effect although the context is kept between calls.
void ApplyRenderingHint(GpGraphics& graphics) {
  cairo_font_options_t* options = cairo_font_options_create();
  const TextRenderingHint hint = graphics.text_hint;
  cairo_antialias_t antialias = CAIRO_ANTIALIAS_GRAY;
  if (hint == TextRenderingHintSingleBitPerPixelGridFit || hint == TextRenderingHintSingleBitPerPixel) {
    antialias = CAIRO_ANTIALIAS_NONE;
  } else if (hint == TextRenderingHintClearTypeGridFit) {
    antialias = CAIRO_ANTIALIAS_SUBPIXEL;
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_RGB);
  }
  const bool grid_fit = hint == TextRenderingHintSystemDefault ||
                        hint == TextRenderingHintSingleBitPerPixelGridFit ||
                        hint == TextRenderingHintAntiAliasGridFit ||
                        hint == TextRenderingHintClearTypeGridFit;
  cairo_font_options_set_antialias(options, antialias);
  cairo_font_options_set_hint_style(options, grid_fit ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_NONE);
  // Hinted metrics are rounded to whole device pixels, so the hint affects measured widths and
  // line breaks as well as the look of the glyphs.
  cairo_font_options_set_hint_metrics(options, grid_fit ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(graphics.text_context, options);
  cairo_font_options_destroy(options);
}

// A layout of the text in the font, wrapped when the rectangle has a width
// and wrapping is allowed. The cairo context must carry the world transform.
PangoLayout* MakeLayout(GpGraphics& graphics, const std::string& utf8, const GpFont& font,
                        const RectF& rect, const GpStringFormat* format) {
  // The context is kept in the graphics and reused by later calls; only the hint and the transform
  // are refreshed each time.
  if (!graphics.text_context) {
    graphics.text_context = pango_cairo_create_context(graphics.cr);
    pango_cairo_context_set_resolution(graphics.text_context, 96.0);
  }
  ApplyRenderingHint(graphics);
  // Copies the cairo context's current transform and target into the text context. It has to come
  // after the caller has set the world matrix and before the layout is made, or the text would be
  // laid out for an earlier transform.
  pango_cairo_update_context(graphics.cr, graphics.text_context);
  PangoLayout* layout = pango_layout_new(graphics.text_context);

  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, font.family.c_str());
  // An absolute size isn't scaled by the resolution as a size in points would be. Pango counts
  // 1024 units to one, so an em of 16 is passed as 16384.
  pango_font_description_set_absolute_size(description, font.em_world * PANGO_SCALE);
  pango_font_description_set_weight(description, (font.style & FontStyleBold) ? PANGO_WEIGHT_BOLD
                                                                             : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description, (font.style & FontStyleItalic) ? PANGO_STYLE_ITALIC
                                                                              : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, description);
  // The layout keeps its own copy of the description, so this one can be freed.
  pango_font_description_free(description);

  if (font.style & (FontStyleUnderline | FontStyleStrikeout)) {
    PangoAttrList* attributes = pango_attr_list_new();
    // A new attribute covers the whole text, and the list takes ownership of it. The layout holds
    // its own reference to the list, hence the unref below.
    if (font.style & FontStyleUnderline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.style & FontStyleStrikeout) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }

  const StringAlignment align = format ? format->align : StringAlignmentNear;
  pango_layout_set_alignment(layout, align == StringAlignmentCenter ? PANGO_ALIGN_CENTER
                                     : align == StringAlignmentFar  ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_LEFT);
  // Without a format the text wraps whenever there is a width. If no width is set, the layout
  // keeps pango's -1, which PlaceLayout reads as not wrapped.
  const bool wrap = rect.Width > 0 && !(format && (format->flags & StringFormatFlagsNoWrap));
  if (wrap) {
    pango_layout_set_width(layout, static_cast<int>(std::lround(rect.Width * PANGO_SCALE)));
    // Lines break between words, and inside a word only when it doesn't fit on a line by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  return layout;
}

// Where the layout's top-left corner goes so that it sits in the rectangle
// as the format aligns it.
void PlaceLayout(PangoLayout* layout, const RectF& rect, const GpStringFormat* format, double& x,
                 double& y, PangoRectangle& logical) {
  // The logical extents follow advances and line heights, not the ink, so text doesn't shift with
  // the shapes of its letters.
  pango_layout_get_extents(layout, nullptr, &logical);
  const double width = logical.width / static_cast<double>(PANGO_SCALE);
  const double height = logical.height / static_cast<double>(PANGO_SCALE);
  const StringAlignment align = format ? format->align : StringAlignmentNear;
  const StringAlignment line_align = format ? format->line_align : StringAlignmentNear;
  const bool wrapped = pango_layout_get_width(layout) >= 0;
  // For a size of 40 in a box of 100, centre gives 30 and far gives 60; with no box they give -20
  // and -40. Text larger than its box also gets a negative offset and spills over.
  auto offset = [](StringAlignment a, double box, double size) {
    // With a box, alignment inside it; without one (box 0), around the point.
    if (a == StringAlignmentCenter) return (box - size) / 2;
    if (a == StringAlignmentFar) return box - size;
    return 0.0;
  };
  x = rect.X;
  // Pango aligns wrapped lines inside the layout's width itself, so moving them here would align
  // them twice. Subtracting logical.x puts the left edge of the logical rectangle, rather than the
  // layout's origin, at the computed place.
  if (!wrapped) {
    x += offset(align, rect.Width > 0 ? rect.Width : 0.0, width) - logical.x / static_cast<double>(PANGO_SCALE);
  }
  // Applied to wrapped text too, as pango only aligns lines horizontally.
  y = rect.Y + offset(line_align, rect.Height > 0 ? rect.Height : 0.0, height);
}

// The checks that drawing and measuring share. Zero or negative sizes pass: they mean there is no
// box in that direction.
bool CanDraw(const GpGraphics* graphics, const WCHAR* text, const GpFont* font, const RectF* layout) {
  return graphics && text && font && layout && std::isfinite(layout->X) && std::isfinite(layout->Y) &&
         std::isfinite(layout->Width) && std::isfinite(layout->Height);
}

}  // namespace

Status GdipDrawString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                      const RectF* layout, const GpStringFormat* format, const GpBrush* brush) {
  if (!CanDraw(graphics, text, font, layout) || !brush || length < -1) return InvalidParameter;
  const std::string utf8 = Utf8FromWide(text, length);
  if (utf8.empty()) return Ok;
  // cairo_set_matrix puts the context into a lasting error state when the matrix has no inverse,
  // which would stop later drawing as well. The inverse is computed only for this test.
  cairo_matrix_t inverse = graphics->world;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return Ok;  // nothing visible

  DrawScope scope(*graphics);
  cairo_t* cr = graphics->cr;
  // The scope starts from the identity, so the world transform is set here. From this point the
  // rectangle, the clip and the text position are all in world units, and MakeLayout picks up the
  // same matrix.
  cairo_set_matrix(cr, &graphics->world);
  PangoLayout* pango_layout = MakeLayout(*graphics, utf8, *font, *layout, format);
  double x = 0, y = 0;
  PangoRectangle logical;
  PlaceLayout(pango_layout, *layout, format, x, y, logical);
  // Clipping needs both dimensions, so a rectangle with a width but no height wraps the text
  // without cutting it off. The clip narrows the one set by the scope and ends with it.
  const bool clip = layout->Width > 0 && layout->Height > 0 &&
                    !(format && (format->flags & StringFormatFlagsNoClip));
  if (clip) {
    cairo_rectangle(cr, layout->X, layout->Y, layout->Width, layout->Height);
    cairo_clip(cr);
  }
  SetSourceArgb(cr, SolidFillOf(brush)->color);
  // Must follow the clip, because cairo_clip clears the path and the current point with it.
  cairo_move_to(cr, x, y);
  if (clip && graphics->text_hint == TextRenderingHintClearTypeGridFit) {
    // Sub-pixel glyphs are filtered across neighbouring pixels, and cairo
    // lets that spread past a clip; drawn in a group, the group's paint is
    // clipped exactly.
    cairo_push_group(cr);
    pango_cairo_show_layout(cr, pango_layout);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  } else {
    pango_cairo_show_layout(cr, pango_layout);
  }
  g_object_unref(pango_layout);
  return Ok;
}

Status GdipMeasureString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                         const RectF* layout, const GpStringFormat* format, RectF* bounds, INT* fitted,
                         INT* lines) {
  if (!CanDraw(graphics, text, font, layout) || !bounds || length < -1) return InvalidParameter;
  const std::string utf8 = Utf8FromWide(text, length);
  // Counts the text in WCHARs. The check above lets through -1 as the only negative length, and
  // the count then runs to the terminating zero.
  std::size_t units = 0;
  if (length >= 0) {
    units = static_cast<std::size_t>(length);
  } else {
    while (text[units] != 0) ++units;
  }
  if (fitted) *fitted = static_cast<INT>(units);
  // Returns before cairo_save, so there is nothing to restore.
  if (utf8.empty()) {
    *bounds = {layout->X, layout->Y, 0, 0};
    if (lines) *lines = 0;
    return Ok;
  }
  cairo_t* cr = graphics->cr;
  cairo_save(cr);
  cairo_matrix_t world = graphics->world;
  cairo_matrix_t inverse = world;
  // Drawing can skip a transform without an inverse, but measuring must still report a size, so it
  // falls back to the identity.
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) cairo_matrix_init_identity(&world);
  cairo_set_matrix(cr, &world);
  PangoLayout* pango_layout = MakeLayout(*graphics, utf8, *font, *layout, format);
  double x = 0, y = 0;
  PangoRectangle logical;
  PlaceLayout(pango_layout, *layout, format, x, y, logical);
  bounds->X = static_cast<REAL>(x + logical.x / static_cast<double>(PANGO_SCALE));
  bounds->Y = static_cast<REAL>(y + logical.y / static_cast<double>(PANGO_SCALE));
  bounds->Width = static_cast<REAL>(logical.width / static_cast<double>(PANGO_SCALE));
  bounds->Height = static_cast<REAL>(logical.height / static_cast<double>(PANGO_SCALE));
  if (lines) *lines = pango_layout_get_line_count(pango_layout);
  g_object_unref(pango_layout);
  cairo_restore(cr);
  return Ok;
}

}  // namespace platform

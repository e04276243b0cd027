// DrawTextA and text measuring with the DC's font, colour and background mode.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/text_fitting.h"
#include "platform/gdi/text_render.h"

namespace platform {
namespace {

// Returns a reference, so the result for a selected font is valid only while the DC keeps that
// font. The fallback is built once and serves DCs with no font selected.
const LOGFONTA& DcFont(const DeviceContext& dc) {
  static const LOGFONTA fallback = [] {
    LOGFONTA lf{};
    lf.lfHeight = 16;
    std::strcpy(lf.lfFaceName, "DejaVu Sans");
    return lf;
  }();
  return dc.font.object ? dc.font.object->font : fallback;
}

// Always yields at least one line, even for empty text. "a\r\nb" gives "a" and "b", or the single
// line "a b" with singleLine. A newline at the end adds an empty line, which counts towards the
// height.
std::vector<std::string> SplitLines(const std::string& text, bool singleLine) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      if (singleLine) {
        lines.back().push_back(' ');
      } else {
        lines.emplace_back();
      }
      continue;
    }
    lines.back().push_back(c);
  }
  return lines;
}

}  // namespace

int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format) {
  DcPtr d = FindDc(dc);
  if (!d || !text || !rect) return 0;
  // Any negative count means the text is null-terminated; otherwise exactly count characters are
  // read.
  const std::size_t length = count < 0 ? std::strlen(text) : static_cast<std::size_t>(count);
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  std::vector<std::string> lines = SplitLines(std::string(text, length), singleLine);

  const bool measureOnly = (format & DT_CALCRECT) != 0;
  // Measuring needs no drawing surface: with a null context the renderer makes a scratch one of
  // its own.
  cairo_t* cr = measureOnly ? nullptr : CreateDcContext(*d);
  if (!measureOnly && !cr) return 0;
  TextRenderer renderer(cr, DcFont(*d));
  auto widthOf = [&](const std::string& latin1) {
    return static_cast<int>(renderer.Measure(Latin1ToUtf8(latin1.data(), latin1.size())).cx);
  };
  const int boxWidth = rect->right - rect->left;
  // Shortening comes before measuring, so with DT_CALCRECT the old rectangle width limits the text
  // and the new width is that of the shortened line.
  if (format & (DT_WORD_ELLIPSIS | DT_END_ELLIPSIS))
    for (std::string& line : lines)
      line = FitWithEllipsis(line, boxWidth, (format & DT_WORD_ELLIPSIS) != 0, widthOf);

  const int lineHeight = renderer.LineHeight();
  const int total = lineHeight * static_cast<int>(lines.size());
  if (measureOnly) {
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, widthOf(line));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return total;
  }

  int y = rect->top;
  if (singleLine && (format & DT_VCENTER)) {
    // Top 10, bottom 40 and a line height of 16 give y = 10 + (30 - 16) / 2 = 17. Vertical
    // alignment applies to single-line text only.
    y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
  } else if (singleLine && (format & DT_BOTTOM)) {
    y = rect->bottom - lineHeight;
  }
  if (!(format & DT_NOCLIP)) {
    // This clip is intersected with the one the DC context already has, so it can only narrow the
    // drawing area.
    cairo_rectangle(cr, rect->left, rect->top, boxWidth, rect->bottom - rect->top);
    cairo_clip(cr);
  }
  for (const std::string& line : lines) {
    const int w = widthOf(line);
    int x = rect->left;
    if (format & DT_CENTER) {
      // A line wider than the box starts left of it: box 100 and width 120 give an offset of -10,
      // overhanging equally on both sides.
      x = rect->left + (boxWidth - w) / 2;
    } else if (format & DT_RIGHT) {
      x = rect->right - w;
    }
    if (d->bkMode == OPAQUE) {
      // The background covers just the text's own width, not the whole box. Save and restore keep
      // its operator and colour from carrying over to later drawing.
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      SetSourceColor(cr, d->bkColor);
      cairo_rectangle(cr, x, y, w, lineHeight);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    renderer.Draw(x, y, Latin1ToUtf8(line.data(), line.size()), d->textColor);
    y += lineHeight;
  }
  cairo_destroy(cr);
  return total;
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, SIZE* size) {
  DcPtr d = FindDc(dc);
  if (!d || !text || !size || count < 0) return FALSE;
  TextRenderer renderer(nullptr, DcFont(*d));
  *size = renderer.Measure(Latin1ToUtf8(text, static_cast<std::size_t>(count)));
  // An empty string has no width but keeps the height measured for a line.
  if (count == 0) size->cx = 0;
  return TRUE;
}

}  // namespace platform

// Text with pango on cairo for the GDI text calls, the caption and the EDIT
// control. Text arrives in the system code page (Latin-1 here) and is turned
// into UTF-8 for pango. Hinting is off so that layouts do not depend on the
// target.
#pragma once

#include "platform/imports/cairo_imports.h"

#include <string>
#include <vector>

#include "platform/gdi/gdi_api.h"

// Pango stays out of this header: glib's TRUE / FALSE macros would clash
// with the layer's constants.
struct _PangoLayout;

namespace platform {

std::string Latin1ToUtf8(const char* text, std::size_t count);

class TextRenderer {
 public:
  // cr may be null: the renderer then only measures.
  TextRenderer(cairo_t* cr, const LOGFONTA& font);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Logical size in whole pixels of one line of UTF-8 text.
  SIZE Measure(const std::string& utf8);
  int LineHeight();
  // Draws one line with its logical top-left corner at (x, y).
  void Draw(int x, int y, const std::string& utf8, COLORREF color);
  // Pixel offset of each character boundary 0..n of a Latin-1 string.
  std::vector<int> CharacterEdges(const std::string& latin1);

 private:
  cairo_t* cr_;
  bool ownsContext_;
  _PangoLayout* layout_;
};

}  // namespace platform

/*
 * Creates GDI+ fonts by family name and moves their ownership between wrappers. CreateGdiPlusFont
 * makes up to two attempts, the second with the generic sans-serif family, and returns the font
 * together with the status of the last attempt.
 */
#include "widgets/gdiplus_font.h"

#include <utility>

namespace trivo {

using namespace platform;

GdiPlusFont::GdiPlusFont(GpFont* font, Status status) : GdiPlusStatusKeeper(status), font_(font) {}

GdiPlusFont::~GdiPlusFont() {
  if (font_) GdipDeleteFont(font_);
}

// The source keeps its status but loses its font, so its ok() turns false and its destructor
// deletes nothing.
GdiPlusFont::GdiPlusFont(GdiPlusFont&& other) noexcept
    : GdiPlusStatusKeeper(other.LastStatus()), font_(std::exchange(other.font_, nullptr)) {}

GdiPlusFont& GdiPlusFont::operator=(GdiPlusFont&& other) noexcept {
  if (this != &other) {
    if (font_) GdipDeleteFont(font_);
    font_ = std::exchange(other.font_, nullptr);
    static_cast<GdiPlusStatusKeeper&>(*this) = other;
  }
  return *this;
}

namespace {

// One attempt: the font from `family` (a null family fails like the
// platform's font constructor does on an invalid family).
Status TryFont(GpFontFamily* family, REAL em_size, int style, Unit unit, GpFont** font) {
  *font = nullptr;
  if (!family) return InvalidParameter;
  return GdipCreateFont(family, em_size, style, unit, font);
}

GpFontFamily* SansSerifFamily() {
  GpFontFamily* family = nullptr;
  if (GdipGetGenericFontFamilySansSerif(&family) != Ok) return nullptr;
  return family;
}

}  // namespace

GdiPlusFont CreateGdiPlusFont(const WCHAR* family_name, REAL em_size, int style, Unit unit) {
  GpFontFamily* family = nullptr;
  if (!family_name || GdipCreateFontFamilyFromName(family_name, nullptr, &family) != Ok) {
    family = SansSerifFamily();
  }
  GpFont* font = nullptr;
  Status status = TryFont(family, em_size, style, unit, &font);
  // The font does not need the family object once it has been created.
  if (family) GdipDeleteFontFamily(family);
  // This also covers a family that exists but lacks the requested style, such as one without bold.
  if (status != Ok) {
    GpFontFamily* fallback = SansSerifFamily();
    status = TryFont(fallback, em_size, style, unit, &font);
    if (fallback) GdipDeleteFontFamily(fallback);
  }
  if (status != Ok) font = nullptr;
  return GdiPlusFont(font, status);
}

}  // namespace trivo

/*
 * Creates, queries and frees the font family, font and string format objects. A family pairs the
 * name it was asked for with the installed family that draws it, and a font is built from both
 * names plus its size converted to pixels. The create calls clear their out pointer before
 * checking the other arguments, so a failure leaves null there, and they refuse to work until the
 * layer is started. What they hand out belongs to the caller, who frees it with the matching
 * delete call.
 */
#include <cmath>
#include <new>

#include "platform/gdiplus/font_resolution.h"
#include "platform/gdiplus/gdiplus_internal.h"
#include "platform/gdiplus/gdiplus_text.h"

namespace platform {
namespace {

constexpr std::size_t kFaceNameUnits = 32;  // the platform's LF_FACESIZE

// Expects a non-null out pointer that the caller has already cleared, since a failed allocation
// returns without touching it.
Status MakeFamily(const std::string& name, const std::string& resolved, GpFontFamily** family) {
  auto* created = new (std::nothrow) GpFontFamily{name, resolved};
  if (!created) return OutOfMemory;
  *family = created;
  return Ok;
}

Status GenericFamily(const char* generic, GpFontFamily** family) {
  if (!family) return InvalidParameter;
  *family = nullptr;
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  const std::string resolved = GenericFontFamily(generic);
  // The resolved family serves as both names, so GdipGetFamilyName reports the font fontconfig
  // chose and not the generic word.
  return MakeFamily(resolved, resolved, family);
}

}  // namespace

Status GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* collection,
                                    GpFontFamily** family) {
  if (!family) return InvalidParameter;
  *family = nullptr;
  // Families come from the installed fonts only, so a collection is refused rather than silently
  // ignored.
  if (!name || collection) return InvalidParameter;
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  const std::string utf8 = Utf8FromWide(name, -1);
  std::string resolved;
  if (!ResolveFontFamily(utf8, resolved)) return FontFamilyNotFound;
  // The requested name is kept beside the resolved one: a family made for "Verdana" still reports
  // "Verdana" when DejaVu Sans draws it.
  return MakeFamily(utf8, resolved, family);
}

Status GdipGetGenericFontFamilySansSerif(GpFontFamily** family) {
  return GenericFamily("sans-serif", family);
}

Status GdipGetGenericFontFamilySerif(GpFontFamily** family) { return GenericFamily("serif", family); }

Status GdipGetGenericFontFamilyMonospace(GpFontFamily** family) {
  return GenericFamily("monospace", family);
}

Status GdipDeleteFontFamily(GpFontFamily* family) {
  if (!family) return InvalidParameter;
  delete family;
  return Ok;
}

Status GdipGetFamilyName(const GpFontFamily* family, WCHAR* name, LANGID /*language*/) {
  if (!family || !name) return InvalidParameter;
  const std::u16string wide = WideFromUtf8(family->name);
  // At most 31 units are copied and the 32nd is left for the terminator, so the caller's buffer
  // needs room for 32.
  std::size_t n = wide.size() < kFaceNameUnits - 1 ? wide.size() : kFaceNameUnits - 1;
  // Never end on the first half of a surrogate pair.
  if (n > 0 && n < wide.size() && wide[n - 1] >= 0xD800 && wide[n - 1] <= 0xDBFF) --n;
  for (std::size_t i = 0; i < n; ++i) name[i] = wide[i];
  name[n] = 0;
  return Ok;
}

Status GdipCreateFont(const GpFontFamily* family, REAL em_size, INT style, Unit unit, GpFont** font) {
  if (!font) return InvalidParameter;
  *font = nullptr;
  // The size must be finite and above zero, and the style may use only its four low bits, 0 to 15.
  if (!family || !std::isfinite(em_size) || em_size <= 0 || unit == UnitDisplay || unit < UnitWorld ||
      unit > UnitMillimeter || (style & ~0xF) != 0) {
    return InvalidParameter;
  }
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  // World and pixel sizes are taken as they are; a 12 point font gets 12 * 96 / 72 = 16 pixels.
  const double scale = (unit == UnitWorld || unit == UnitPixel) ? 1.0 : PixelsPerUnit(unit);
  auto* created = new (std::nothrow)
      GpFont{family->resolved, family->name, em_size, style, unit, static_cast<double>(em_size) * scale};
  if (!created) return OutOfMemory;
  *font = created;
  return Ok;
}

Status GdipDeleteFont(GpFont* font) {
  if (!font) return InvalidParameter;
  delete font;
  return Ok;
}

Status GdipGetFontSize(GpFont* font, REAL* size) {
  if (!font || !size) return InvalidParameter;
  *size = font->size;
  return Ok;
}

Status GdipCreateStringFormat(INT flags, LANGID language, GpStringFormat** format) {
  if (!format) return InvalidParameter;
  *format = nullptr;
  if (!GdiplusStarted()) return GdiplusNotInitialized;
  auto* created = new (std::nothrow) GpStringFormat{flags, language};
  if (!created) return OutOfMemory;
  *format = created;
  return Ok;
}

Status GdipDeleteStringFormat(GpStringFormat* format) {
  if (!format) return InvalidParameter;
  delete format;
  return Ok;
}

namespace {
// A caller can cast any integer to the enum, so the value is compared with the three known
// alignments before it is stored.
bool AlignIsValid(StringAlignment align) {
  return align == StringAlignmentNear || align == StringAlignmentCenter || align == StringAlignmentFar;
}
}  // namespace

Status GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment align) {
  if (!format || !AlignIsValid(align)) return InvalidParameter;
  format->align = align;
  return Ok;
}

Status GdipGetStringFormatAlign(GpStringFormat* format, StringAlignment* align) {
  if (!format || !align) return InvalidParameter;
  *align = format->align;
  return Ok;
}

Status GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment align) {
  if (!format || !AlignIsValid(align)) return InvalidParameter;
  format->line_align = align;
  return Ok;
}

Status GdipGetStringFormatLineAlign(GpStringFormat* format, StringAlignment* align) {
  if (!format || !align) return InvalidParameter;
  *align = format->line_align;
  return Ok;
}

}  // namespace platform

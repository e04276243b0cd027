// GDI+ fonts: an owning wrapper and creation by family name with a fallback
// to the generic sans-serif family.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_status.h"

namespace trivo {

// Owns one GDI+ font (or none); deletes it on destruction. Move-only.
class GdiPlusFont : public GdiPlusStatusKeeper {
 public:
  GdiPlusFont() : GdiPlusStatusKeeper(platform::InvalidParameter) {}
  GdiPlusFont(platform::GpFont* font, platform::Status status);
  ~GdiPlusFont();
  GdiPlusFont(GdiPlusFont&& other) noexcept;
  GdiPlusFont& operator=(GdiPlusFont&& other) noexcept;
  GdiPlusFont(const GdiPlusFont&) = delete;
  GdiPlusFont& operator=(const GdiPlusFont&) = delete;

  platform::GpFont* get() const { return font_; }
  // True when a font exists (the last creation attempt succeeded).
  bool ok() const { return font_ != nullptr && LastStatus() == platform::Ok; }

 private:
  platform::GpFont* font_ = nullptr;
};

// Font style and unit values the widgets pass.
constexpr int kFontRegular = 0;
constexpr int kFontBold = 1;
constexpr platform::Unit kFontUnitPixel = platform::UnitPixel;
constexpr platform::Unit kFontUnitPoint = platform::UnitPoint;

// A font of `family` (UTF-16 name) with `em_size` in `unit` and `style`. A
// family that is not installed is replaced by the generic sans-serif family;
// a font that cannot be made from the family is tried once more with the
// generic sans-serif family. The wrapper keeps the last attempt's status.
GdiPlusFont CreateGdiPlusFont(const platform::WCHAR* family, platform::REAL em_size, int style,
                              platform::Unit unit);

}  // namespace trivo

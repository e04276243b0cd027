// An owning wrapper of a GDI+ solid brush.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_status.h"

namespace trivo {

// Holds a brush or null. Copying is disabled because two wrappers would delete the same brush.
class GdiPlusSolidBrush : public GdiPlusStatusKeeper {
 public:
  explicit GdiPlusSolidBrush(platform::ARGB colour) {
    if (Keep(platform::GdipCreateSolidFill(colour, &brush_)) != platform::Ok) brush_ = nullptr;
  }
  ~GdiPlusSolidBrush() {
    if (brush_) platform::GdipDeleteBrush(brush_);
  }
  GdiPlusSolidBrush(const GdiPlusSolidBrush&) = delete;
  GdiPlusSolidBrush& operator=(const GdiPlusSolidBrush&) = delete;

  platform::GpBrush* get() const { return brush_; }
  platform::Status SetColour(platform::ARGB colour) {
    // Without a brush no GDI+ call is made, and InvalidParameter is recorded as the status.
    return brush_ ? Keep(platform::GdipSetSolidFillColor(brush_, colour)) : Keep(platform::InvalidParameter);
  }

 private:
  platform::GpSolidFill* brush_ = nullptr;
};

}  // namespace trivo

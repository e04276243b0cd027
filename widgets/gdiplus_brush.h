// An owning wrapper of a GDI+ solid brush.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_status.h"

namespace trivo {

class GdiPlusSolidBrush : public GdiPlusStatusKeeper {
 public:
  explicit GdiPlusSolidBrush(kvwin::ARGB colour) {
    if (Keep(kvwin::GdipCreateSolidFill(colour, &brush_)) != kvwin::Ok) brush_ = nullptr;
  }
  ~GdiPlusSolidBrush() {
    if (brush_) kvwin::GdipDeleteBrush(brush_);
  }
  GdiPlusSolidBrush(const GdiPlusSolidBrush&) = delete;
  GdiPlusSolidBrush& operator=(const GdiPlusSolidBrush&) = delete;

  kvwin::GpBrush* get() const { return brush_; }
  kvwin::Status SetColour(kvwin::ARGB colour) {
    return brush_ ? Keep(kvwin::GdipSetSolidFillColor(brush_, colour)) : Keep(kvwin::InvalidParameter);
  }

 private:
  kvwin::GpSolidFill* brush_ = nullptr;
};

}  // namespace trivo

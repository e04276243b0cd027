// An owning wrapper of a GDI+ graphics drawing on a device context.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_status.h"

namespace trivo {

class GdiPlusGraphics : public GdiPlusStatusKeeper {
 public:
  explicit GdiPlusGraphics(kvwin::HDC dc) {
    if (Keep(kvwin::GdipCreateFromHDC(dc, &graphics_)) != kvwin::Ok) graphics_ = nullptr;
  }
  ~GdiPlusGraphics() {
    if (graphics_) kvwin::GdipDeleteGraphics(graphics_);
  }
  GdiPlusGraphics(const GdiPlusGraphics&) = delete;
  GdiPlusGraphics& operator=(const GdiPlusGraphics&) = delete;

  kvwin::GpGraphics* get() const { return graphics_; }

 private:
  kvwin::GpGraphics* graphics_ = nullptr;
};

}  // namespace trivo

// An owning wrapper of a GDI+ graphics drawing on a device context.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_status.h"

namespace trivo {

class GdiPlusGraphics : public GdiPlusStatusKeeper {
 public:
  explicit GdiPlusGraphics(platform::HDC dc) {
    if (Keep(platform::GdipCreateFromHDC(dc, &graphics_)) != platform::Ok) graphics_ = nullptr;
  }
  ~GdiPlusGraphics() {
    if (graphics_) platform::GdipDeleteGraphics(graphics_);
  }
  GdiPlusGraphics(const GdiPlusGraphics&) = delete;
  GdiPlusGraphics& operator=(const GdiPlusGraphics&) = delete;

  platform::GpGraphics* get() const { return graphics_; }

 private:
  platform::GpGraphics* graphics_ = nullptr;
};

}  // namespace trivo

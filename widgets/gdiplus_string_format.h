// An owning wrapper of a GDI+ string format with its horizontal and vertical
// alignment.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_status.h"

namespace trivo {

class GdiPlusStringFormat : public GdiPlusStatusKeeper {
 public:
  explicit GdiPlusStringFormat(kvwin::StringAlignment align = kvwin::StringAlignmentNear,
                               kvwin::StringAlignment line_align = kvwin::StringAlignmentNear,
                               int flags = 0) {
    if (Keep(kvwin::GdipCreateStringFormat(flags, kvwin::LANG_NEUTRAL, &format_)) != kvwin::Ok) {
      format_ = nullptr;
      return;
    }
    Keep(kvwin::GdipSetStringFormatAlign(format_, align));
    Keep(kvwin::GdipSetStringFormatLineAlign(format_, line_align));
  }
  ~GdiPlusStringFormat() {
    if (format_) kvwin::GdipDeleteStringFormat(format_);
  }
  GdiPlusStringFormat(const GdiPlusStringFormat&) = delete;
  GdiPlusStringFormat& operator=(const GdiPlusStringFormat&) = delete;

  kvwin::GpStringFormat* get() const { return format_; }

 private:
  kvwin::GpStringFormat* format_ = nullptr;
};

}  // namespace trivo

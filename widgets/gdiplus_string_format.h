// An owning wrapper of a GDI+ string format with its horizontal and vertical
// alignment.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_status.h"

namespace trivo {

// Owns one GDI+ string format. When creation fails, format_ is null, get() returns null and
// LastStatus() holds the reason.
class GdiPlusStringFormat : public GdiPlusStatusKeeper {
 public:
  explicit GdiPlusStringFormat(platform::StringAlignment align = platform::StringAlignmentNear,
                               platform::StringAlignment line_align = platform::StringAlignmentNear,
                               int flags = 0) {
    if (Keep(platform::GdipCreateStringFormat(flags, platform::LANG_NEUTRAL, &format_)) != platform::Ok) {
      format_ = nullptr;
      return;
    }
    // A failed alignment call keeps the format alive with its earlier alignment and only shows in
    // LastStatus(). If both calls fail, the second status replaces the first.
    Keep(platform::GdipSetStringFormatAlign(format_, align));
    Keep(platform::GdipSetStringFormatLineAlign(format_, line_align));
  }
  ~GdiPlusStringFormat() {
    if (format_) platform::GdipDeleteStringFormat(format_);
  }
  GdiPlusStringFormat(const GdiPlusStringFormat&) = delete;
  GdiPlusStringFormat& operator=(const GdiPlusStringFormat&) = delete;

  platform::GpStringFormat* get() const { return format_; }

 private:
  platform::GpStringFormat* format_ = nullptr;
};

}  // namespace trivo

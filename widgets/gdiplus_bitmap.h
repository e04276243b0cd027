// GDI+ bitmaps held by the widgets: CGdiPlusBitmap owns one decoded bitmap;
// CGdiPlusBitmapResource loads it from a PNG resource of a module and keeps
// the copy of the PNG bytes the bitmap was decoded from.
#pragma once

#include "platform/gdiplus/gdiplus.h"
#include "platform/resources/resources.h"

namespace trivo {

class CGdiPlusBitmap {
 public:
  CGdiPlusBitmap() = default;
  virtual ~CGdiPlusBitmap();
  CGdiPlusBitmap(const CGdiPlusBitmap&) = delete;
  CGdiPlusBitmap& operator=(const CGdiPlusBitmap&) = delete;

  // The bitmap, null when nothing is loaded.
  platform::GpBitmap* bitmap() const { return bitmap_; }
  bool empty() const { return bitmap_ == nullptr; }
  // The bitmap's size in pixels; 0 when empty.
  platform::UINT Width() const;
  platform::UINT Height() const;

 protected:
  void DeleteBitmap();

  platform::GpBitmap* bitmap_ = nullptr;
};

class CGdiPlusBitmapResource : public CGdiPlusBitmap {
 public:
  CGdiPlusBitmapResource() = default;
  ~CGdiPlusBitmapResource() override;

  // Replaces what is held by the image of resource `id` of `type` (the
  // widgets pass "PNG") in `module`. True when the bitmap is ready; on
  // failure the holder is left empty.
  bool Load(platform::WORD id, const char* type, platform::HINSTANCE module);

  // The global block holding the PNG bytes; null when empty.
  platform::HGLOBAL buffer() const { return buffer_; }

 private:
  void Release();

  platform::HGLOBAL buffer_ = nullptr;
};

}  // namespace trivo

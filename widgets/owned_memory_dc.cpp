#include "widgets/owned_memory_dc.h"

namespace trivo {

using namespace platform;

bool OwnedMemoryDc::CreateCompatible(HDC like, int width, int height) {
  Reset();
  if (width <= 0 || height <= 0) return false;
  HBITMAP bitmap = CreateCompatibleBitmap(like, width, height);
  if (!bitmap) return false;
  return Adopt(like, bitmap);
}

bool OwnedMemoryDc::Adopt(HDC like, HBITMAP bitmap) {
  Reset();
  if (!bitmap) return false;
  dc_ = CreateCompatibleDC(like);
  if (!dc_) {
    DeleteObject(bitmap);
    return false;
  }
  bitmap_ = bitmap;
  previous_ = SelectObject(dc_, bitmap_);
  return true;
}

void OwnedMemoryDc::Reset() {
  if (dc_) {
    if (previous_) SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  previous_ = nullptr;
}

}  // namespace trivo

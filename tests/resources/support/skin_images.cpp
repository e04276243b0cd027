/*
 * Loads bitmap and PNG resources so that tests can read their size and single pixels. Each
 * constructor stops at the first failed step and leaves the remaining members at their null or
 * zero defaults, which the destructors and pixel readers check for. Handles are held for the
 * object's lifetime and given back in reverse order of acquisition.
 */
#include "support/skin_images.h"

#include <cstring>

#include "platform/resources/resources.h"

namespace trivo::resources_test {

using namespace platform;

HINSTANCE TestModuleHandle() {
  static const int anchor = 0;
  // Only the address matters: a static object's address is unique in the process and stays valid
  // until exit.
  return reinterpret_cast<HINSTANCE>(const_cast<int*>(&anchor));
}

LoadedBitmap::LoadedBitmap(HINSTANCE module, int id) {
  bitmap_ = LoadBitmapA(module, MAKEINTRESOURCE(static_cast<WORD>(id)));
  if (!bitmap_) return;
  BITMAP info{};
  if (GetObjectA(bitmap_, sizeof info, &info) == 0) return;
  width_ = info.bmWidth;
  height_ = info.bmHeight;
  dc_ = CreateCompatibleDC(nullptr);
  previous_ = SelectObject(dc_, bitmap_);
}

LoadedBitmap::~LoadedBitmap() {
  if (dc_) {
    // A bitmap cannot be deleted while it is selected into a DC, so the earlier object goes back
    // in first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_) DeleteObject(bitmap_);
}

COLORREF LoadedBitmap::Pixel(int x, int y) const { return dc_ ? GetPixel(dc_, x, y) : 0xFFFFFFFF; }

LoadedPng::LoadedPng(HINSTANCE module, int id) {
  HRSRC resource = FindResourceA(module, MAKEINTRESOURCE(static_cast<WORD>(id)), "PNG");
  if (!resource) return;
  const DWORD size = SizeofResource(module, resource);
  const void* bytes = LockResource(LoadResource(module, resource));
  if (!bytes || size == 0) return;
  block_ = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!block_) return;
  std::memcpy(GlobalLock(block_), bytes, size);
  IStream* stream = nullptr;
  // FALSE keeps ownership of the block here, so releasing the stream does not free it.
  if (CreateStreamOnHGlobal(block_, FALSE, &stream) != S_OK) return;
  GpBitmap* bitmap = nullptr;
  const Status status = GdipCreateBitmapFromStream(stream, &bitmap);
  stream->Release();
  if (status != Ok) {
    if (bitmap) GdipDisposeImage(bitmap);
    return;
  }
  bitmap_ = bitmap;
  UINT width = 0, height = 0;
  GdipGetImageWidth(bitmap_, &width);
  GdipGetImageHeight(bitmap_, &height);
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
}

LoadedPng::~LoadedPng() {
  // The image may still read from the block through its stream, so it goes before the block.
  if (bitmap_) GdipDisposeImage(bitmap_);
  if (block_) {
    GlobalUnlock(block_);
    GlobalFree(block_);
  }
}

ARGB LoadedPng::Pixel(int x, int y) const {
  ARGB pixel = 0;
  if (bitmap_) GdipBitmapGetPixel(bitmap_, x, y, &pixel);
  return pixel;
}

// Red sits in the lowest byte: 0x000000FF gives 0.2126, and white gives 1.
double Luminance(COLORREF colour) {
  const double r = (colour & 0xFF) / 255.0;
  const double g = ((colour >> 8) & 0xFF) / 255.0;
  const double b = ((colour >> 16) & 0xFF) / 255.0;
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

}  // namespace trivo::resources_test

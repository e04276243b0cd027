// Loading the skin's images the way the widgets do, for the resource tests:
// bitmaps through LoadBitmapA into a memory DC, PNG images through a movable
// global block, a stream and a GDI+ bitmap.
#pragma once

#include "platform/gdi/gdi_api.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/gdiplus_session.h"
#include "platform/resources/resources.h"

namespace trivo::resources_test {

// A handle under which a test registers the skin (any unique address).
platform::HINSTANCE TestModuleHandle();

using test_support::GdiplusSession;

class LoadedBitmap {
 public:
  LoadedBitmap(platform::HINSTANCE module, int id);
  ~LoadedBitmap();
  LoadedBitmap(const LoadedBitmap&) = delete;
  LoadedBitmap& operator=(const LoadedBitmap&) = delete;

  bool loaded() const { return bitmap_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // 0x00BBGGRR as GetPixel reports it.
  platform::COLORREF Pixel(int x, int y) const;

 private:
  platform::HBITMAP bitmap_ = nullptr;
  platform::HDC dc_ = nullptr;
  platform::HGDIOBJ previous_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

class LoadedPng {
 public:
  LoadedPng(platform::HINSTANCE module, int id);
  ~LoadedPng();
  LoadedPng(const LoadedPng&) = delete;
  LoadedPng& operator=(const LoadedPng&) = delete;

  bool loaded() const { return bitmap_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // 0xAARRGGBB, not premultiplied.
  platform::ARGB Pixel(int x, int y) const;

 private:
  platform::HGLOBAL block_ = nullptr;
  platform::GpBitmap* bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Relative luminance 0..1 of a COLORREF.
double Luminance(platform::COLORREF colour);

}  // namespace trivo::resources_test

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
kvwin::HINSTANCE TestModuleHandle();

using test_support::GdiplusSession;

class LoadedBitmap {
 public:
  LoadedBitmap(kvwin::HINSTANCE module, int id);
  ~LoadedBitmap();
  LoadedBitmap(const LoadedBitmap&) = delete;
  LoadedBitmap& operator=(const LoadedBitmap&) = delete;

  bool loaded() const { return bitmap_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // 0x00BBGGRR as GetPixel reports it.
  kvwin::COLORREF Pixel(int x, int y) const;

 private:
  kvwin::HBITMAP bitmap_ = nullptr;
  kvwin::HDC dc_ = nullptr;
  kvwin::HGDIOBJ previous_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

class LoadedPng {
 public:
  LoadedPng(kvwin::HINSTANCE module, int id);
  ~LoadedPng();
  LoadedPng(const LoadedPng&) = delete;
  LoadedPng& operator=(const LoadedPng&) = delete;

  bool loaded() const { return bitmap_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // 0xAARRGGBB, not premultiplied.
  kvwin::ARGB Pixel(int x, int y) const;

 private:
  kvwin::HGLOBAL block_ = nullptr;
  kvwin::GpBitmap* bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Relative luminance 0..1 of a COLORREF.
double Luminance(kvwin::COLORREF colour);

}  // namespace trivo::resources_test

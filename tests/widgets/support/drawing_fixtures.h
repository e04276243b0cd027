// Shared by the widget tests: a GDI+ session, test art (PNG and DIB bytes
// drawn with cairo), a module whose resource table the tests fill, and a
// memory back buffer whose pixels the tests read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi_api.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/gdiplus_session.h"
#include "platform/resources/resources.h"

namespace trivo::widget_test {

using test_support::GdiplusSession;

// A function of the pixel position giving its colour (0xAARRGGBB).
using Painter = platform::ARGB (*)(int x, int y);

// A PNG image of the size with every pixel from `paint`.
std::vector<platform::BYTE> PngBytes(int width, int height, Painter paint);

// A 32-bit bottom-up DIB (BITMAPINFOHEADER and pixels, as a bitmap resource
// holds it) of the size with every pixel from `paint` (alpha ignored).
std::vector<platform::BYTE> DibBytes(int width, int height, Painter paint);

// A module of its own with a resource table built by the test. The table is
// registered by Register and withdrawn on destruction.
class TestModule {
 public:
  TestModule();
  ~TestModule();
  TestModule(const TestModule&) = delete;
  TestModule& operator=(const TestModule&) = delete;

  void AddPng(platform::WORD id, std::vector<platform::BYTE> bytes);
  void AddBitmap(platform::WORD id, std::vector<platform::BYTE> dib);
  bool Register();
  platform::HINSTANCE handle() const;

 private:
  struct Stored {
    platform::WORD type_id;
    const char* type_name;
    platform::WORD id;
    std::vector<platform::BYTE> bytes;
  };
  std::vector<Stored> stored_;
  std::vector<platform::ResourceEntry> entries_;
  char anchor_ = 0;
  bool registered_ = false;
};

// A memory device context with a bitmap of its own, filled with `paint`.
class BackBuffer {
 public:
  BackBuffer(int width, int height, Painter paint);
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  platform::HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // 0x00RRGGBB of a pixel.
  std::uint32_t Pixel(int x, int y) const;
  // Every pixel, row by row.
  std::vector<std::uint32_t> Pixels() const;

 private:
  int width_;
  int height_;
  platform::HDC dc_ = nullptr;
  platform::HBITMAP bitmap_ = nullptr;
  platform::HGDIOBJ previous_ = nullptr;
};

// Empty when the two images (same size, row by row) agree; otherwise the
// count of differing pixels and the first one, for a failure message.
std::string PixelDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                            int width);

// 0x00RRGGBB from a GDI colour (0x00BBGGRR).
std::uint32_t RgbOfColorref(platform::COLORREF colour);

// A checkerboard of two greys in 4-pixel squares, and plain colours.
platform::ARGB Checkerboard(int x, int y);

}  // namespace trivo::widget_test

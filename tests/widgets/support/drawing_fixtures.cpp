/*
 * Turns a painter function into test images in three forms: PNG bytes, DIB bytes and the pixels of
 * a memory device context. TestModule keeps image bytes under resource ids and publishes them as a
 * table when Register is called; an image added afterwards is missing from that table. BackBuffer
 * reads its pixels back as 0x00RRGGBB, the form that PixelDifference compares and reports.
 */
#include "support/drawing_fixtures.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>

#include "platform/windows/user_api.h"

namespace trivo::widget_test {

using namespace platform;

namespace {

// Cairo may deliver one PNG in several pieces, so each piece goes to the end of the vector that
// PngBytes passes as the closure.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<BYTE>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Low byte first whatever the host's byte order: 40 becomes 28 00 00 00 in hex.
void PutLe32(std::vector<BYTE>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<BYTE>(v >> (8 * i)));
}

void PutLe16(std::vector<BYTE>& out, std::uint16_t v) {
  out.push_back(static_cast<BYTE>(v));
  out.push_back(static_cast<BYTE>(v >> 8));
}

}  // namespace

std::vector<BYTE> PngBytes(int width, int height, Painter paint) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const ARGB c = paint(x, y);
      const std::uint32_t a = c >> 24;
      // Cairo's ARGB32 holds colours already multiplied by alpha. Adding 127 rounds to the nearest
      // value: channel 200 at alpha 128 gives 25727 / 255 = 100.
      auto pre = [a](std::uint32_t v) { return (v * a + 127) / 255; };
      const std::uint32_t p = (a << 24) | (pre((c >> 16) & 0xFF) << 16) |
                              (pre((c >> 8) & 0xFF) << 8) | pre(c & 0xFF);
      // Rows are found by the stride, which Cairo may make longer than 4 * width.
      std::memcpy(data + y * stride + 4 * x, &p, 4);
    }
  }
  // Cairo has to be told that the pixels were written behind its back before it reads the surface
  // again.
  cairo_surface_mark_dirty(s);
  std::vector<BYTE> out;
  cairo_surface_write_to_png_stream(s, AppendBytes, &out);
  cairo_surface_destroy(s);
  return out;
}

std::vector<BYTE> DibBytes(int width, int height, Painter paint) {
  std::vector<BYTE> out;
  PutLe32(out, 40);
  PutLe32(out, static_cast<std::uint32_t>(width));
  // A positive height declares bottom-up rows, so the pixel loop has to begin with the last row.
  PutLe32(out, static_cast<std::uint32_t>(height));
  PutLe16(out, 1);
  PutLe16(out, 32);
  PutLe32(out, 0);  // uncompressed
  // Pixels of 4 bytes need no padding at the row ends: 60 x 20 takes 4800 bytes.
  PutLe32(out, static_cast<std::uint32_t>(width * height * 4));
  PutLe32(out, 2835);
  PutLe32(out, 2835);
  PutLe32(out, 0);
  PutLe32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const ARGB c = paint(x, y);
      out.push_back(static_cast<BYTE>(c));
      out.push_back(static_cast<BYTE>(c >> 8));
      out.push_back(static_cast<BYTE>(c >> 16));
      out.push_back(0);
    }
  }
  return out;
}

TestModule::TestModule() = default;

TestModule::~TestModule() {
  // The table points into stored_, so it is withdrawn here, before the members are destroyed.
  if (registered_) UnregisterModuleResources(handle());
}

HINSTANCE TestModule::handle() const {
  // The address of a member serves as the handle, which makes it distinct for each living module.
  // Moving the object would change it.
  return reinterpret_cast<HINSTANCE>(const_cast<char*>(&anchor_));
}

void TestModule::AddPng(WORD id, std::vector<BYTE> bytes) {
  stored_.push_back(Stored{0, "PNG", id, std::move(bytes)});
}

void TestModule::AddBitmap(WORD id, std::vector<BYTE> dib) {
  stored_.push_back(Stored{RT_BITMAP_ID, nullptr, id, std::move(dib)});
}

bool TestModule::Register() {
  // Starting from an empty list keeps a second call from entering the same resources twice. The
  // entries borrow the bytes, which stored_ continues to own.
  entries_.clear();
  for (const Stored& s : stored_)
    entries_.push_back(ResourceEntry{s.type_id, s.type_name, s.id, nullptr, s.bytes.data(),
                                     static_cast<DWORD>(s.bytes.size())});
  registered_ = RegisterModuleResources(handle(), entries_.data(), entries_.size()) != FALSE;
  return registered_;
}

BackBuffer::BackBuffer(int width, int height, Painter paint) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateCompatibleBitmap(dc_, width, height);
  // The bitmap selected before is kept because the destructor has to put it back.
  previous_ = SelectObject(dc_, bitmap_);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const ARGB c = paint(x, y);
      SetPixel(dc_, x, y, RGB(static_cast<BYTE>(c >> 16), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c)));
    }
}

BackBuffer::~BackBuffer() {
  // GDI does not delete a bitmap while it is selected into a device context, so the old one is
  // selected first.
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

std::uint32_t RgbOfColorref(COLORREF c) {
  // Swaps red and blue and leaves green in place: 0x112233 becomes 0x332211.
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::uint32_t BackBuffer::Pixel(int x, int y) const { return RgbOfColorref(GetPixel(dc_, x, y)); }

std::vector<std::uint32_t> BackBuffer::Pixels() const {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.push_back(Pixel(x, y));
  return out;
}

std::string PixelDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                            int width) {
  if (a.size() != b.size()) return "sizes differ";
  std::size_t count = 0, first = 0;
  // The counter is touched only for a differing pair, so `first` is set at the first mismatch and
  // then stays. With width 50, index 120 is reported as (20, 2).
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && count++ == 0) first = i;
  if (count == 0) return "";
  char text[160];
  std::snprintf(text, sizeof text, "%zu pixels differ, first at (%d, %d): %06x against %06x", count,
                static_cast<int>(first % static_cast<std::size_t>(width)),
                static_cast<int>(first / static_cast<std::size_t>(width)), a[first], b[first]);
  return text;
}

// Squares whose column and row numbers add up to an odd number are dark: (5, 1) gives 1 + 0, dark;
// (5, 5) gives 1 + 1, light.
ARGB Checkerboard(int x, int y) { return ((x / 4 + y / 4) % 2) ? 0xFF303030 : 0xFFC0C0C0; }

}  // namespace trivo::widget_test

/*
 * Builds a display inside a parent window on the headless backend, feeds it mouse input and reads
 * its pixels back. SetUp goes from backend and GDI+ through bitmaps and parent to the display and
 * its observer, since each step uses the ones before it, and TearDown takes them apart. The
 * pointer helpers turn display coordinates into screen coordinates, inject the event and pump the
 * messages, so a test sees the finished effect when they return. Screen composes the whole parent
 * and cuts the display out of it.
 */
#include "support/graph_window_rig.h"

#include <cairo.h>

#include <cstring>

#include "platform/backends/backend_control.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/windows/user_api.h"
#include "resources/library_module.h"

namespace trivo::graph_test {

using namespace platform;

namespace {

constexpr const char* kParentClass = "T_GraphParent";
constexpr int kParentX = 100;
constexpr int kParentY = 80;
constexpr std::uint32_t kToggleFrames[2] = {0x303030, 0x30C030};

// Writes the low byte first, as DIB fields are stored: 40 in four bytes becomes 28 00 00 00.
void PutLe(std::vector<BYTE>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(v >> (8 * i)));
}

// A 32-bit bottom-up DIB as a bitmap resource holds it.
template <typename Paint>
std::vector<BYTE> Dib(int width, int height, Paint paint) {
  std::vector<BYTE> out;
  // The fields follow the order of BITMAPINFOHEADER, which is 40 bytes long. The height is
  // positive, which marks the rows as bottom-up.
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(width), 4);
  PutLe(out, static_cast<std::uint32_t>(height), 4);
  PutLe(out, 1, 2);
  PutLe(out, 32, 2);
  PutLe(out, 0, 4);
  PutLe(out, static_cast<std::uint32_t>(width * height * 4), 4);
  PutLe(out, 2835, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // The last row goes first to match the positive height. Rows of 32-bit pixels are multiples of
  // four bytes already, so they need no padding.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) PutLe(out, paint(x, y), 4);
  }
  return out;
}

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void GraphWindowTest::SetUp() {
  ASSERT_TRUE(SelectBackend("headless"));
  GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
  ASSERT_EQ(GdiplusStartup(&gdiplusToken_, &input, nullptr), Ok);

  art_.push_back(Dib(491, 160, [](int, int) { return kBackgroundRgb; }));
  // The strip is 24 x 12: x from 0 to 11 gives frame 0 and x from 12 to 23 gives frame 1.
  art_.push_back(Dib(2 * kToggleFrameSize, kToggleFrameSize,
                     [](int x, int) { return kToggleFrames[x / kToggleFrameSize]; }));
  // The entries point into the buffers of art_, so those vectors must stay unchanged until
  // TearDown unregisters the module.
  entries_.push_back(ResourceEntry{RT_BITMAP_ID, nullptr, 102, nullptr, art_[0].data(),
                                   static_cast<DWORD>(art_[0].size())});
  entries_.push_back(ResourceEntry{RT_BITMAP_ID, nullptr, 103, nullptr, art_[1].data(),
                                   static_cast<DWORD>(art_[1].size())});
  // The address of a member serves as a module handle that is non-null and unique to this fixture;
  // TearDown must pass the same address to unregister it.
  HINSTANCE module = reinterpret_cast<HINSTANCE>(&moduleAnchor_);
  ASSERT_TRUE(RegisterModuleResources(module, entries_.data(), entries_.size()));
  SetLibraryModuleHandle(module);

  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = ParentProc;
  wc.lpszClassName = kParentClass;
  RegisterClassExA(&wc);
  parent_ = CreateWindowExA(0, kParentClass, "", WS_POPUP | WS_VISIBLE, kParentX, kParentY, 513, 200,
                            nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent_, nullptr);
  // Parks the pointer far outside the parent, so that no hover left from elsewhere affects the new
  // display.
  InjectMouseMove(-5000, -5000);
  display_ = std::make_unique<DisplayCrossover>(
      crossover(), parent_, RECT{kDisplayLeft, kDisplayTop, kDisplayLeft + 491, kDisplayTop + 160},
      48000.0);
  ASSERT_NE(display_->window(), nullptr);
  observer_ = std::make_unique<DisplayObserver>(*display_);
  crossover().SetObserver(observer_.get());
  Pump();
}

void GraphWindowTest::TearDown() {
  // The crossover is given a raw pointer to the observer, so it is cleared before the observer
  // goes. The observer in turn is built on the display and is destroyed before it.
  crossover().SetObserver(nullptr);
  ReleaseCapture();
  observer_.reset();
  display_.reset();
  // GoogleTest runs TearDown even after a fatal failure in SetUp, so the parent may never have
  // been created.
  if (parent_ && IsWindow(parent_)) DestroyWindow(parent_);
  InjectMouseMove(-5000, -5000);
  Pump();
  UnregisterClassA(kParentClass, nullptr);
  SetLibraryModuleHandle(nullptr);
  UnregisterModuleResources(reinterpret_cast<HINSTANCE>(&moduleAnchor_));
  GdiplusShutdown(gdiplusToken_);
}

void GraphWindowTest::Pump() { ProcessPendingMessages(); }

void GraphWindowTest::MoveTo(int x, int y) {
  POINT p{x, y};
  ClientToScreen(display_->window(), &p);
  InjectMouseMove(p.x, p.y);
  Pump();
}

void GraphWindowTest::Press(int x, int y) {
  MoveTo(x, y);
  InjectButton(0, TRUE);
  Pump();
}

void GraphWindowTest::Release(int x, int y) {
  MoveTo(x, y);
  InjectButton(0, FALSE);
  Pump();
}

// Aims at (6, 6), the middle of one 12 x 12 frame, in the toggle's own window. Move, press and
// release are injected together and handled by one Pump.
void GraphWindowTest::ClickToggle(DisplayCrossover::Toggle which) {
  POINT p{kToggleFrameSize / 2, kToggleFrameSize / 2};
  ClientToScreen(display_->toggle(which).window(), &p);
  InjectMouseMove(p.x, p.y);
  InjectButton(0, TRUE);
  InjectButton(0, FALSE);
  Pump();
}

std::vector<std::uint32_t> GraphWindowTest::Screen() {
  cairo_surface_t* image = ComposeWindowImage(parent_);
  cairo_surface_flush(image);
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<size_t>(width()) * height());
  for (int y = 0; y < height(); ++y) {
    // Display pixel (0, 0) lies at row 22, byte 44 of the parent's image. Rows are stepped by the
    // stride, which may exceed the width times four.
    const unsigned char* row = cairo_image_surface_get_data(image) +
                               (kDisplayTop + y) * cairo_image_surface_get_stride(image);
    for (int x = 0; x < width(); ++x) {
      std::uint32_t p;
      std::memcpy(&p, row + 4 * (kDisplayLeft + x), 4);
      // Drops the top byte, so comparisons see only 0x00RRGGBB.
      out.push_back(p & 0xFFFFFF);
    }
  }
  cairo_surface_destroy(image);
  return out;
}

// Does no range check: x must be within 0..490 and y within 0..159.
std::uint32_t GraphWindowTest::Pixel(const std::vector<std::uint32_t>& screen, int x, int y) const {
  return screen[static_cast<size_t>(y) * width() + x];
}

}  // namespace trivo::graph_test

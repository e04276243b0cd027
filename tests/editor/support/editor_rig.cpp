/*
 * Builds the engine and editor for a test, feeds them pointer and key input, and reads the result
 * back as pixels. Input goes in at screen level and is pumped through the message queue, so that
 * its handlers have run by the time an input method returns. Client gives what the editor shows;
 * Reference and ButtonFrame give the expected pixels from a lone widget or directly from a skin
 * bitmap.
 */
#include "support/editor_rig.h"

#include <cairo.h>

#include "platform/backends/backend_control.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/resources/resources.h"
#include "platform/windows/user_api.h"
#include "resources/library_module.h"
#include "resources/skin_resources.h"
#include "widgets/base_wnd.h"

namespace editor_test {
namespace {

constexpr const char* kHostClass = "EditorTestHostWnd";
// Only its address is used, as a module handle that is unique within the process.
char moduleAnchor = 0;

platform::HINSTANCE SkinModule() { return reinterpret_cast<platform::HINSTANCE>(&moduleAnchor); }

platform::LRESULT HostProc(platform::HWND h, platform::UINT m, platform::WPARAM w, platform::LPARAM l) {
  return platform::DefWindowProcA(h, m, w, l);
}

// The skin under a module handle of the test, made the library's module.
void UseSkinOnce() {
  // A local static is initialized once, so later tests skip the lambda; the skin and the window
  // class stay registered between tests.
  static const bool done = [] {
    trivo::SetLibraryModuleHandle(SkinModule());
    trivo::RegisterSkinResources(SkinModule());
    platform::WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = kHostClass;
    platform::RegisterClassExA(&wc);
    return true;
  }();
  (void)done;
}

// Copies a rectangle out of the surface; positions outside the surface keep the 0 from assign, so
// the result has the requested size in any case.
Pixels FromSurface(cairo_surface_t* surface, int x0, int y0, int w, int h) {
  Pixels p;
  p.width = w;
  p.height = h;
  p.data.assign(static_cast<std::size_t>(w) * h, 0);
  // Cairo requires a flush before the pixel memory is read directly, as drawing may still be
  // pending.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int sw = cairo_image_surface_get_width(surface);
  const int sh = cairo_image_surface_get_height(surface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = x0 + x, sy = y0 + y;
      if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) continue;
      // The stride is in bytes and may exceed 4 * width, so it is applied to the byte pointer
      // before the cast.
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + sy * stride);
      // Drops the top byte so that only colour is compared: 0xFF102030 becomes 0x102030.
      p.data[static_cast<std::size_t>(y) * w + x] = row[sx] & 0xFFFFFF;
    }
  return p;
}

// The composed image starts at the window's outer corner, so the client area is found by
// subtraction: an outer left of 100 and a client origin at 103 give an offset of 3.
Pixels ComposeClient(platform::HWND hwnd) {
  platform::RECT outer{};
  platform::GetWindowRect(hwnd, &outer);
  platform::POINT origin{0, 0};
  platform::ClientToScreen(hwnd, &origin);
  platform::RECT client{};
  platform::GetClientRect(hwnd, &client);
  cairo_surface_t* image = platform::ComposeWindowImage(hwnd);
  Pixels p =
      FromSurface(image, origin.x - outer.left, origin.y - outer.top, client.right, client.bottom);
  cairo_surface_destroy(image);
  return p;
}

}  // namespace

// Parts beyond the image stay 0: cutting x = 8, w = 4 from an image 10 wide fills columns 0 and 1
// and leaves 2 and 3 black.
Pixels Pixels::Region(int x, int y, int w, int h) const {
  Pixels r;
  r.width = w;
  r.height = h;
  r.data.assign(static_cast<std::size_t>(w) * h, 0);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (x + i >= 0 && x + i < width && y + j >= 0 && y + j < height)
        r.data[static_cast<std::size_t>(j) * w + i] = At(x + i, y + j);
  return r;
}

int DifferingPixels(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height) return static_cast<int>(a.data.size());
  int n = 0;
  for (std::size_t i = 0; i < a.data.size(); ++i) n += a.data[i] != b.data[i] ? 1 : 0;
  return n;
}

void EditorTest::SetUp() {
  // Must come first, since it registers the class that the host window is created with.
  UseSkinOnce();
  platform::UseScriptedFileDialog();
  hostWindow = platform::CreateWindowExA(0, kHostClass, "host", platform::WS_POPUP, 600, 500, 200, 100,
                                      nullptr, nullptr, nullptr, nullptr);
  Build(kRate);
}

void EditorTest::Build(int sampleRate, const platform::RECT& rect) {
  // The old editor was built on the old engine, so the observer is detached and the editor
  // destroyed before the engine is replaced.
  if (crossover_) crossover_->SetObserver(nullptr);
  editor_.reset();
  crossover_ = std::make_unique<trivo::Crossover>(host, sampleRate, 32768.0);
  editor_ = std::make_unique<trivo::DlgCrossover>(*crossover_, host, hostWindow, rect,
                                                  static_cast<double>(sampleRate));
  crossover_->SetObserver(&editor_->observer());
  platform::ShowWindow(editor_->window(), platform::SW_SHOW);
  Pump();
  // Comes after Pump so that events from construction and the first paint do not reach the test.
  host.Clear();
}

void EditorTest::TearDown() {
  if (crossover_) crossover_->SetObserver(nullptr);
  editor_.reset();
  crossover_.reset();
  // The editor was created with this window as its parent, so it is already gone by now.
  platform::DestroyWindow(hostWindow);
  Pump();
}

void EditorTest::Pump() {
  // Handling a message can queue further ones, so passes repeat until one finds nothing to handle.
  while (platform::ProcessPendingMessages() > 0) {
  }
}

void EditorTest::MoveTo(int x, int y) {
  platform::POINT p{x, y};
  platform::ClientToScreen(EditorWindow(), &p);
  platform::InjectMouseMove(p.x, p.y);
  Pump();
}

void EditorTest::Press(int x, int y) {
  MoveTo(x, y);
  platform::InjectButton(0, platform::TRUE);
  Pump();
}

// The move happens with the button still down, so a Press at one point and a Release at another
// make a drag.
void EditorTest::Release(int x, int y) {
  MoveTo(x, y);
  platform::InjectButton(0, platform::FALSE);
  Pump();
}

void EditorTest::Click(int x, int y) {
  Press(x, y);
  Release(x, y);
  // Far enough in time that the next click is not a double click.
  platform::AdvanceClock(1000);
  Pump();
}

void EditorTest::TypeText(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) platform::InjectChar(*c);
  Pump();
}

void EditorTest::Wheel(int delta, int modifier) {
  if (modifier != 0) platform::InjectKey(modifier, platform::TRUE);
  platform::InjectWheel(delta);
  Pump();
  // Released only after the wheel message was handled, so that its handler still finds the
  // modifier down.
  if (modifier != 0) platform::InjectKey(modifier, platform::FALSE);
  Pump();
}

void EditorTest::Key(int vk) {
  platform::InjectKey(vk, platform::TRUE);
  platform::InjectKey(vk, platform::FALSE);
  Pump();
}

Pixels EditorTest::Client() {
  Pump();
  return ComposeClient(EditorWindow());
}

Pixels EditorTest::Reference(const std::function<std::shared_ptr<void>(platform::HWND)>& make, int x,
                             int y, int w, int h) {
  platform::ULONG_PTR token = 0;
  platform::GdiplusStartupInput input{1, nullptr, platform::FALSE, platform::FALSE};
  platform::GdiplusStartup(&token, &input, nullptr);
  Pixels result;
  {
    // The inner block destroys the parent, and the local hold on the widget before it, ahead of
    // GdiplusShutdown, because GDI+ objects must not outlive the session. result is declared
    // outside to survive it.
    trivo::BaseWnd parent(101, 0, platform::WS_POPUP | platform::WS_VISIBLE, nullptr, 0, 0, 513, 365);
    std::shared_ptr<void> widget = make(parent.window());
    Pump();
    result = ComposeClient(parent.window()).Region(x, y, w, h);
  }
  Pump();
  platform::GdiplusShutdown(token);
  return result;
}

platform::SIZE EditorTest::BitmapSize(int bitmapId) {
  platform::HBITMAP bitmap =
      platform::LoadBitmapA(SkinModule(), platform::MAKEINTRESOURCE(static_cast<platform::WORD>(bitmapId)));
  platform::BITMAP info{};
  platform::GetObjectA(bitmap, sizeof info, &info);
  platform::DeleteObject(bitmap);
  return platform::SIZE{info.bmWidth, info.bmHeight};
}

Pixels EditorTest::ButtonFrame(int bitmapId, int frames, int frame) {
  platform::HBITMAP bitmap =
      platform::LoadBitmapA(SkinModule(), platform::MAKEINTRESOURCE(static_cast<platform::WORD>(bitmapId)));
  platform::BITMAP info{};
  platform::GetObjectA(bitmap, sizeof info, &info);
  // Frames lie side by side: a strip 90 wide with 3 frames gives w = 30, and frame 2 starts at x =
  // 60.
  const int w = info.bmWidth / frames;
  platform::HDC dc = platform::CreateCompatibleDC(nullptr);
  platform::HGDIOBJ old = platform::SelectObject(dc, bitmap);
  Pixels p;
  p.width = w;
  p.height = info.bmHeight;
  p.data.resize(static_cast<std::size_t>(w) * info.bmHeight);
  for (int y = 0; y < info.bmHeight; ++y)
    for (int x = 0; x < w; ++x) {
      // A pixel read as 0x00332211 is stored as 0x00112233.
      const platform::COLORREF c = platform::GetPixel(dc, frame * w + x, y);
      // COLORREF is 0x00BBGGRR; the composition is 0x00RRGGBB.
      p.data[static_cast<std::size_t>(y) * w + x] =
          ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
  // GDI cannot delete a bitmap while it is selected into a device context, so the old one is put
  // back first.
  platform::SelectObject(dc, old);
  platform::DeleteDC(dc);
  platform::DeleteObject(bitmap);
  return p;
}

}  // namespace editor_test

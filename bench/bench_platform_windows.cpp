// Composing and presenting a 513 x 365 window with 40 child windows from
// their back buffers: every window invalidated, each WM_PAINT copying its
// update rectangle from its back buffer, then the window composed (headless
// backend) as a present would.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/backends/backend_control.h"
#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"

namespace {

using namespace platform;

// Times one repaint and composition of a top-level window with 40 children. MakeWindow fills a
// memory bitmap per window and stores its index in the window's user data; on WM_PAINT,
// BufferedProc uses that index to copy the dirty rectangle to the window. Each iteration
// invalidates all 41 windows, drains the messages so that the paints run, then composes the image.
struct BackBuffer {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
};

std::vector<BackBuffer>& Buffers() {
  static std::vector<BackBuffer> buffers;
  return buffers;
}

LRESULT BufferedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wParam, lParam);
  PAINTSTRUCT ps;
  // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
  HDC dc = BeginPaint(hwnd, &ps);
  const BackBuffer& b = Buffers()[static_cast<std::size_t>(GetWindowLongPtrA(hwnd, GWLP_USERDATA))];
  BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left, ps.rcPaint.bottom - ps.rcPaint.top,
         b.dc, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
  EndPaint(hwnd, &ps);
  return 0;
}

HWND MakeWindow(HWND parent, int x, int y, int w, int h, COLORREF colour) {
  // Read before the push_back below, so it is the position the new buffer gets.
  const std::size_t index = Buffers().size();
  BackBuffer b;
  b.dc = CreateCompatibleDC(nullptr);
  b.bitmap = CreateCompatibleBitmap(b.dc, w, h);
  SelectObject(b.dc, b.bitmap);
  HBRUSH brush = CreateSolidBrush(colour);
  RECT r{0, 0, w, h};
  FillRect(b.dc, &r, brush);
  DeleteObject(brush);
  Buffers().push_back(b);
  HWND hwnd = CreateWindowExA(0, "BENCH_BUFFERED", "", (parent ? WS_CHILD : WS_POPUP | WS_CAPTION) | WS_VISIBLE, x, y,
                              w, h, parent, nullptr, nullptr, nullptr);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(index));
  return hwnd;
}

void BM_ComposeEditorSizedWindowWith40Children(benchmark::State& state) {
  SelectBackend("headless");
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = BufferedProc;
  wc.lpszClassName = "BENCH_BUFFERED";
  RegisterClassExA(&wc);
  std::vector<HWND> windows;
  const HWND top = MakeWindow(nullptr, 0, 0, 513, 365 + GetSystemMetrics(SM_CYCAPTION), RGB(30, 30, 30));
  windows.push_back(top);
  // Eight columns by five rows: i = 39 lands at 444, 290 and ends at 498, 350, inside 513 x 365.
  // Red peaks at 234 and blue falls to 21, so neither cast wraps.
  for (int i = 0; i < 40; ++i)
    windows.push_back(MakeWindow(top, 10 + (i % 8) * 62, 10 + (i / 8) * 70, 54, 60,
                                 RGB(static_cast<BYTE>(i * 6), 120, static_cast<BYTE>(255 - i * 6))));
  // Handles what window creation left pending, outside the timed loop.
  ProcessPendingMessages();
  for (auto _ : state) {
    for (HWND h : windows) InvalidateRect(h, nullptr, FALSE);
    ProcessPendingMessages();
    cairo_surface_t* image = ComposeWindowImage(top);
    benchmark::DoNotOptimize(image);
    cairo_surface_destroy(image);
  }
  // The children go with their parent; a class cannot be unregistered while windows of it exist.
  DestroyWindow(top);
  UnregisterClassA("BENCH_BUFFERED", nullptr);
}
BENCHMARK(BM_ComposeEditorSizedWindowWith40Children)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

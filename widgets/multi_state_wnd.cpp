#include "widgets/multi_state_wnd.h"

#include "widgets/widget_messages.h"

namespace trivo {

using namespace platform;

namespace {
constexpr DWORD kIndicatorStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
}  // namespace

MultiStateWnd::MultiStateWnd(HWND parent, int left, int top, int right, int bottom)
    : BaseWnd(kStripBitmapId, 0, kIndicatorStyle, parent, left, top, right, bottom) {
  SIZE strip{};
  if (const HBITMAP bitmap = LoadBackgroundBitmap(&strip)) {
    frame_width_ = strip.cx / frame_count_;
    DeleteObject(bitmap);
  }
  // The base part ran its own creation while it was being built; this one
  // shrinks the window to a frame.
  if (window()) OnCreate(window());
}

void MultiStateWnd::OnCreate(HWND hwnd) {
  SIZE strip{};
  const HBITMAP bitmap = LoadBackgroundBitmap(&strip);
  if (!bitmap) return;  // keeps the size and the picture it was created with
  ResizeClientArea(strip.cx / frame_count_, strip.cy);
  const HDC window_dc = GetDC(hwnd);
  RECT client{};
  GetClientRect(hwnd, &client);
  CreateBackBuffer(window_dc, client);
  SelectBackgroundBitmap(bitmap);
  SetBkMode(back_buffer(), TRANSPARENT);
  ReleaseDC(hwnd, window_dc);
  Redraw(1);
}

void MultiStateWnd::Redraw(int update_now) {
  if (current_frame_ < 0 || current_frame_ >= frame_count_ || !back_buffer()) return;
  RECT client{};
  GetClientRect(window(), &client);
  BitBlt(back_buffer(), 0, 0, frame_width_, client.bottom, background_dc(), current_frame_ * frame_width_, 0,
         SRCCOPY);
  if (update_now) {
    InvalidateRect(window(), nullptr, FALSE);
    UpdateWindow(window());
  }
}

void MultiStateWnd::OnLButtonDown(int x, int y, WPARAM) {
  RECT client{};
  GetClientRect(window(), &client);
  if (x >= client.left && x < client.right && y >= client.top && y < client.bottom)
    PostMessage(parent(), MSG_CLICKED, 0, reinterpret_cast<LPARAM>(window()));
}

LRESULT MultiStateWnd::OnKeyDown(WPARAM virtual_key, LPARAM) {
  if (virtual_key == static_cast<WPARAM>(VK_SHIFT))
    PostMessage(parent(), MSG_SHIFT_DOWN, 0, reinterpret_cast<LPARAM>(window()));
  return 0;
}

LRESULT MultiStateWnd::OnKeyUp(WPARAM virtual_key, LPARAM) {
  if (virtual_key == static_cast<WPARAM>(VK_SHIFT))
    PostMessage(parent(), MSG_SHIFT_UP, 0, reinterpret_cast<LPARAM>(window()));
  return 0;
}

void MultiStateWnd::OnTimer(WPARAM, LPARAM) {}

}  // namespace trivo

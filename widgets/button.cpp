/*
 * Runs a push button as a child window that shows one frame of a bitmap strip. The constructor
 * measures the strip, registers the shared window class and creates the window, and WM_CREATE ties
 * the object to it and fills the back buffer. WindowProc then hands input to the virtual slots,
 * which change currentFrame_ and call DrawFrame to copy that frame into the back buffer, from
 * which OnPaint fills the window. All objects share one instance count, and the last to go
 * unregisters the class.
 */
#include "widgets/button.h"

#include "platform/resources/resources.h"
#include "widgets/library_instance.h"
#include "widgets/widget_messages.h"

namespace trivo {

using namespace platform;

namespace {

constexpr const char* kClassName = "KV_MYBTNWND_Trivo4way";

// Live objects of every class drawn in the button window class.
int g_instanceCount = 0;

HBITMAP LoadStrip(unsigned bitmapId) {
  return LoadBitmapA(LibraryInstance(), MAKEINTRESOURCE(static_cast<WORD>(bitmapId & 0xFFFF)));
}

bool RegisterButtonClass(WNDPROC proc) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = LibraryInstance();
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  if (RegisterClassExA(&wc) != 0) return true;
  // Registration fails when an earlier object has already registered the class, so finding it here
  // counts as success.
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  return GetClassInfoExA(LibraryInstance(), kClassName, &existing) != FALSE;
}

void BringToTop(HWND hwnd) { SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

}  // namespace

BtnWnd::BtnWnd(int frameCount, unsigned bitmapId, HWND parent, int x, int y)
    : bitmapId_(bitmapId), parent_(parent), frameCount_(frameCount < 1 ? 1 : frameCount) {
  HBITMAP strip = LoadStrip(bitmapId_);
  if (!strip) return;
  BITMAP info{};
  const bool measured = GetObjectA(strip, sizeof(info), &info) != 0;
  DeleteObject(strip);
  if (!measured) return;
  // Integer division drops a remainder: a 100 pixel strip of 3 frames gives 33 pixels a frame, and
  // column 99 is not shown. The minimum of 1 for frameCount_ keeps the divisor from being zero.
  frameWidth_ = info.bmWidth / frameCount_;
  buttonRect_ = RECT{0, 0, frameWidth_, info.bmHeight};

  if (!RegisterButtonClass(&BtnWnd::WindowProc)) return;
  // Counted even if the window creation below fails; counted_ tells the destructor to take it
  // back.
  ++g_instanceCount;
  counted_ = true;
  HWND created = CreateWindowExA(
      0, kClassName, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, x, y,
      frameWidth_, info.bmHeight, parent_, nullptr, LibraryInstance(), this);
  if (!created) {
    // OnCreate may have stored the handle before creation failed, so it is cleared here.
    window_ = nullptr;
    return;
  }
  window_ = created;
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

BtnWnd::~BtnWnd() {
  backBuffer_.Reset();
  stripDc_.Reset();
  if (window_ && IsWindow(window_)) {
    // No slot may run on this object while the window goes away.
    SetWindowLongPtr(window_, GWL_USERDATA, 0);
    DestroyWindow(window_);
  }
  window_ = nullptr;
  if (counted_) {
    // A class cannot be unregistered while it still has windows, so this comes after
    // DestroyWindow.
    if (g_instanceCount == 1) UnregisterClassA(kClassName, LibraryInstance());
    --g_instanceCount;
  }
}

void BtnWnd::OnCreate(HWND hwnd) {
  // CreateWindowExA has not returned yet, but DrawFrame below does nothing without the handle.
  window_ = hwnd;
  SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
  HDC windowDc = GetDC(hwnd);
  stripDc_.Adopt(windowDc, LoadStrip(bitmapId_));
  RECT client{};
  GetClientRect(hwnd, &client);
  backBuffer_.CreateCompatible(windowDc, client.right - client.left, client.bottom - client.top);
  ReleaseDC(hwnd, windowDc);
  if (backBuffer_.dc()) SetBkMode(backBuffer_.dc(), TRANSPARENT);
  if (currentFrame_ < frameCount_) DrawFrame();
}

void BtnWnd::OnPaint() {
  PAINTSTRUCT ps{};
  // BeginPaint and EndPaint run even without a back buffer, because they validate the region;
  // otherwise WM_PAINT would keep coming.
  HDC dc = BeginPaint(window_, &ps);
  if (dc && backBuffer_.dc()) {
    const RECT& r = ps.rcPaint;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, backBuffer_.dc(), r.left, r.top,
           SRCCOPY);
  }
  EndPaint(window_, &ps);
}

// Each frame starts at its index times the frame width: with 30 pixel frames, frame 2 is copied
// from x = 60. An index outside the strip leaves the previous picture in place.
void BtnWnd::DrawFrame() {
  if (currentFrame_ < 0 || currentFrame_ >= frameCount_ || !window_ || !backBuffer_.dc()) return;
  BitBlt(backBuffer_.dc(), buttonRect_.left, buttonRect_.top, buttonRect_.right - buttonRect_.left,
         buttonRect_.bottom - buttonRect_.top, stripDc_.dc(), currentFrame_ * frameWidth_, 0,
         SRCCOPY);
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

void BtnWnd::SetCheck(int state) {
  if (state == currentFrame_) return;
  // The value 2 is the disabled bit: on a disabled button, state 1 gives frame 3 and state 0 gives
  // frame 2.
  currentFrame_ = state | (window_ && !IsWindowEnabled(window_) ? 2 : 0);
  DrawFrame();
}

void BtnWnd::Post(UINT message, WPARAM wParam) const {
  PostMessage(parent_, message, wParam, reinterpret_cast<LPARAM>(window_));
}

bool BtnWnd::InButton(int x, int y) const {
  return x >= buttonRect_.left && x < buttonRect_.right && y >= buttonRect_.top &&
         y < buttonRect_.bottom;
}

void BtnWnd::OnLButtonDown(int, int, WPARAM) {
  SetCapture(window_);
  pressed_ = 1;
  currentFrame_ = 1;
  if (frameCount_ >= 2) DrawFrame();
}

void BtnWnd::OnLButtonUp(int x, int y, WPARAM) {
  if (!pressed_) return;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; OnCaptureChanged then
  // sees no press and returns.
  pressed_ = 0;
  ReleaseCapture();
  currentFrame_ = 0;
  DrawFrame();
  if (InButton(x, y)) Post(MSG_CLICKED, 0);
}

void BtnWnd::OnCaptureChanged(HWND new_capture) {
  // Another window took the mouse: the press is abandoned without a click.
  if (!pressed_ || new_capture == window_) return;
  pressed_ = 0;
  currentFrame_ = 0;
  DrawFrame();
}

void BtnWnd::OnMouseMove(int x, int y, WPARAM) {
  if (!pressed_) return;
  // The capture keeps moves coming from outside the window, so dragging off shows frame 0 and
  // dragging back shows frame 1.
  const int frame = InButton(x, y) ? 1 : 0;
  if (frame == currentFrame_) return;
  currentFrame_ = frame;
  DrawFrame();
}

LRESULT BtnWnd::OnKeyUp(WPARAM virtualKey, LPARAM) {
  if (virtualKey == static_cast<WPARAM>(VK_SHIFT)) Post(MSG_SHIFT_UP, 0);
  return 0;
}

LRESULT BtnWnd::OnKeyDown(WPARAM virtualKey, LPARAM) {
  if (virtualKey == static_cast<WPARAM>(VK_SHIFT)) Post(MSG_SHIFT_DOWN, 0);
  return 0;
}

void BtnWnd::OnMouseLeave() { Post(MSG_POINTER_EXIT, 0); }

void BtnWnd::OnMouseHover(int, int) {}

void BtnWnd::Enable(BOOL enable, int) {
  EnableWindow(window_, enable);
  // Set after EnableWindow, because disabling cancels a mouse capture and OnCaptureChanged would
  // then replace the 2 with frame 0.
  currentFrame_ = enable ? 0 : 2;
  DrawFrame();
}

LRESULT BtnWnd::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  BtnWnd* self = nullptr;
  if (msg == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    self = create ? static_cast<BtnWnd*>(create->lpCreateParams) : nullptr;
    if (!self) return DefWindowProc(hwnd, msg, wParam, lParam);
    self->OnCreate(hwnd);
    return 0;
  }
  self = reinterpret_cast<BtnWnd*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
  // No object is bound before WM_CREATE or after the destructor has cleared the pointer, so such
  // messages get default handling.
  if (!self) return DefWindowProc(hwnd, msg, wParam, lParam);
  // The coordinates must be read as signed: during a capture x can be -5, which an unsigned low
  // word would turn into 65531.
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (msg) {
    case WM_SIZE:
    case WM_TIMER:
      return 0;
    case WM_SETFOCUS:
      BringToTop(hwnd);
      return 0;
    case WM_PAINT:
      self->OnPaint();
      return 0;
    case WM_KEYDOWN:
      self->OnKeyDown(wParam, lParam);
      return 0;
    case WM_KEYUP:
      self->OnKeyUp(wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
      self->OnMouseMove(x, y, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd && IsWindowEnabled(hwnd)) {
        SetFocus(hwnd);
        BringToTop(hwnd);
      }
      self->OnLButtonDown(x, y, wParam);
      return 0;
    case WM_LBUTTONUP:
      self->OnLButtonUp(x, y, wParam);
      return 0;
    case WM_MOUSEHOVER:
      self->OnMouseHover(x, y);
      return 0;
    case WM_MOUSELEAVE:
      self->OnMouseLeave();
      return 0;
    case WM_CAPTURECHANGED:
      self->OnCaptureChanged(reinterpret_cast<HWND>(lParam));
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace trivo

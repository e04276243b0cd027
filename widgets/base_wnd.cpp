/*
 * Connects a C++ object to a window and keeps its picture in memory. The constructor registers the
 * shared window class and passes the object to window creation, where WM_CREATE stores its pointer
 * in the window's user data; later messages find the object there and go to its virtual methods.
 * OnCreate builds the back buffer, Redraw refills it from the bitmap or brush, and OnPaint copies
 * it to the screen. The destructor takes this down in turn, and a count shared by all objects
 * decides when the class is unregistered.
 */
#include "widgets/base_wnd.h"

#include "platform/resources/resources.h"
#include "widgets/library_instance.h"

namespace trivo {

using namespace platform;

namespace {

constexpr WORD kClassIconGroup = 5;

// Registers the class, or finds it registered already; false when neither.
bool EnsureWindowClass(HINSTANCE instance) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  // Without CS_DBLCLKS the window would get no double-click messages; the two redraw flags
  // invalidate the whole window when its width or height changes.
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = BaseWnd::WindowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCE(kClassIconGroup));
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = BaseWnd::kClassName;
  // Registration fails for every object after the first because the class exists by then, so a
  // failure counts as an error only if the lookup below finds no class either.
  if (RegisterClassExA(&wc) != 0) return true;
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  return GetClassInfoEx(instance, BaseWnd::kClassName, &existing) != FALSE;
}

void BringToTop(HWND hwnd) { SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

}  // namespace

// Goes up once per object that got past class registration and down in its destructor.
int BaseWnd::instance_count_ = 0;

// Window creation sends WM_CREATE before it returns, and showing and updating send further
// messages. All of them arrive while only the base part exists, so the virtual calls reach
// BaseWnd's own methods; an override in a derived class does not run until its constructor has
// started.
BaseWnd::BaseWnd(std::uint32_t bitmap_id, COLORREF background_colour, DWORD style, HWND parent,
                 int left, int top, int right, int bottom)
    : parent_(parent), background_colour_(background_colour), bitmap_id_(bitmap_id) {
  const HINSTANCE instance = LibraryInstance();
  // Leaves window_ null and counted_ false, so the destructor does not touch the count.
  if (!EnsureWindowClass(instance)) return;
  ++instance_count_;  // counts objects, also when the window cannot be made
  counted_ = true;
  const HWND hwnd = CreateWindowExA(0, kClassName, "", style, left, top, right - left, bottom - top,
                                    parent, nullptr, instance, this);
  // OnCreate has already set this on success; the assignment matters when creation fails, as it
  // clears the handle.
  window_ = hwnd;
  if (!hwnd) return;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
}

// The derived part is already gone here, so any virtual call would reach the base version.
BaseWnd::~BaseWnd() {
  ReleaseDrawingObjects();
  // The window may have gone before the object, for example through WM_CLOSE or together with its
  // parent.
  if (window_ && IsWindow(window_)) {
    // Messages sent while the window goes away find no object any more.
    SetWindowLongPtr(window_, GWL_USERDATA, 0);
    DestroyWindow(window_);
  }
  window_ = nullptr;
  // The old value is compared, so 1 means this was the last object. It comes after DestroyWindow
  // because a class cannot be unregistered while a window of it exists.
  if (counted_ && instance_count_-- == 1) UnregisterClassA(kClassName, LibraryInstance());
}

// A bitmap cannot be deleted while it is selected into a DC, so each DC gets its original bitmap
// back and is deleted first. The brush goes last because it may be selected into the back buffer.
// Clearing the handles makes a second call harmless.
void BaseWnd::ReleaseDrawingObjects() {
  if (back_buffer_) {
    SelectObject(back_buffer_, back_original_);
    DeleteDC(back_buffer_);
    back_buffer_ = nullptr;
  }
  if (back_bitmap_) DeleteObject(back_bitmap_);
  back_bitmap_ = nullptr;
  if (background_dc_) {
    SelectObject(background_dc_, background_original_);
    DeleteDC(background_dc_);
    background_dc_ = nullptr;
  }
  if (background_bitmap_) DeleteObject(background_bitmap_);
  background_bitmap_ = nullptr;
  if (background_brush_) DeleteObject(background_brush_);
  background_brush_ = nullptr;
}

// On success the caller owns the bitmap and size is filled in; on null, size is left as it was.
HBITMAP BaseWnd::LoadBackgroundBitmap(SIZE* size) const {
  // Only the low word names the resource: 0x00010065 loads bitmap 101, and 0x00010000 loads none.
  const WORD id = static_cast<WORD>(bitmap_id_ & 0xFFFF);
  if (id == 0) return nullptr;
  HBITMAP bitmap = LoadBitmapA(LibraryInstance(), MAKEINTRESOURCE(id));
  if (!bitmap) return nullptr;
  BITMAP info{};
  if (GetObjectA(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0) {
    DeleteObject(bitmap);
    return nullptr;
  }
  *size = SIZE{info.bmWidth, info.bmHeight};
  return bitmap;
}

void BaseWnd::ResizeClientArea(int width, int height) {
  RECT outer{}, client{};
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &client);
  // Adds the wanted client size to the thickness of the frame: an outer width of 120 around a
  // client width of 100 gives 320 for a requested 300.
  const int outer_width = (outer.right - outer.left) + width - (client.right - client.left);
  const int outer_height = (outer.bottom - outer.top) + height - (client.bottom - client.top);
  SetWindowPos(window_, nullptr, 0, 0, outer_width, outer_height, SWP_NOMOVE | SWP_NOZORDER);
}

// The old DC is deleted, so a handle taken from back_buffer() earlier is no longer valid, and
// settings such as the background mode have to be made again on the new one.
void BaseWnd::CreateBackBuffer(HDC window_dc, const RECT& client) {
  if (back_buffer_) {
    SelectObject(back_buffer_, back_original_);
    DeleteDC(back_buffer_);
  }
  if (back_bitmap_) DeleteObject(back_bitmap_);
  back_buffer_ = CreateCompatibleDC(window_dc);
  // Made from the window's DC because a new memory DC holds a monochrome bitmap, and a bitmap
  // compatible with that would be monochrome too.
  back_bitmap_ = CreateCompatibleBitmap(window_dc, client.right - client.left, client.bottom - client.top);
  back_original_ = SelectObject(back_buffer_, back_bitmap_);
}

void BaseWnd::SelectBackgroundBitmap(HBITMAP bitmap) {
  if (background_dc_) {
    SelectObject(background_dc_, background_original_);
    DeleteDC(background_dc_);
  }
  if (background_bitmap_) DeleteObject(background_bitmap_);
  background_bitmap_ = bitmap;
  // Taken from the back buffer's DC, which is why OnCreate creates that one first.
  background_dc_ = CreateCompatibleDC(back_buffer_);
  background_original_ = SelectObject(background_dc_, bitmap);
}

void BaseWnd::OnCreate(HWND hwnd) {
  // CreateWindowExA has not returned yet, but the resizing and redrawing below already need the
  // handle.
  window_ = hwnd;
  SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (!background_brush_) background_brush_ = CreateSolidBrush(background_colour_);
  SIZE size{};
  const HBITMAP bitmap = LoadBackgroundBitmap(&size);
  // Resizing comes before the client size is read, so that the back buffer matches the bitmap.
  if (bitmap) ResizeClientArea(size.cx, size.cy);

  const HDC window_dc = GetDC(hwnd);
  RECT client{};
  GetClientRect(hwnd, &client);
  CreateBackBuffer(window_dc, client);
  if (bitmap) {
    SelectBackgroundBitmap(bitmap);
  } else {
    // Also when the bitmap named cannot be loaded: the brush fills the buffer.
    SelectObject(back_buffer_, background_brush_);
    FillRect(back_buffer_, &client, background_brush_);
  }
  // Text drawn into the buffer then leaves the background between its strokes visible.
  SetBkMode(back_buffer_, TRANSPARENT);
  ReleaseDC(hwnd, window_dc);
  // With a bitmap, this is what first puts the background into the new buffer.
  Redraw(1);
}

void BaseWnd::Redraw(int update_now) {
  if (!back_buffer_) return;
  RECT client{};
  GetClientRect(window_, &client);
  if (background_dc_) {
    // A client rectangle starts at (0, 0), so right and bottom are its width and height.
    BitBlt(back_buffer_, 0, 0, client.right, client.bottom, background_dc_, 0, 0, SRCCOPY);
  } else {
    FillRect(back_buffer_, &client, background_brush_);
  }
  if (update_now) {
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
  }
}

// Source and target use the same coordinates because the buffer has the layout of the client area.
// Anything drawn into the buffer later shows up only once its area is invalidated.
void BaseWnd::OnPaint(HDC dc, PAINTSTRUCT ps) {
  const RECT& r = ps.rcPaint;
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, back_buffer_, r.left, r.top, SRCCOPY);
}

// The empty methods are defaults for derived classes. WindowProc still hands messages of the void
// ones it dispatches to the default procedure afterwards.
void BaseWnd::OnSize(unsigned, unsigned, WPARAM) {}
void BaseWnd::OnLButtonDown(int, int, WPARAM) {}
void BaseWnd::OnLButtonUp(int, int, WPARAM) {}
void BaseWnd::OnLButtonDblClk(int, int, WPARAM) {}
void BaseWnd::OnRButtonDown(int, int, WPARAM) {}
void BaseWnd::OnRButtonUp(int, int, WPARAM) {}
void BaseWnd::OnMouseMove(int, int, WPARAM) {}
void BaseWnd::OnMouseWheel(int, int, WPARAM) {}
void BaseWnd::OnNcLButtonDblClk(WPARAM, LPARAM) {}
void BaseWnd::OnNcLButtonDown(WPARAM, LPARAM) {}
void BaseWnd::OnMouseLeave() {}
void BaseWnd::OnKillFocus() {}
void BaseWnd::OnSetFocus() {}
void BaseWnd::Reserved15(std::uint32_t) {}
void BaseWnd::OnMouseHover(int, int) {}
// The key methods' results go straight back to the sender, so the default procedure does not see
// these messages.
LRESULT BaseWnd::OnKeyDown(WPARAM, LPARAM) { return 0; }
LRESULT BaseWnd::OnKeyUp(WPARAM, LPARAM) { return 0; }
void BaseWnd::OnCommand(WPARAM, LPARAM) {}
void BaseWnd::OnTimer(WPARAM, LPARAM) {}
LRESULT BaseWnd::OnUserMessage(HWND, UINT, WPARAM, LPARAM) { return 0; }
int BaseWnd::OnClose() { return 1; }
void BaseWnd::OnShowWindow(WPARAM) {}
void BaseWnd::OnCaptureChanged(HWND) {}

LRESULT BaseWnd::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  BaseWnd* self = nullptr;
  // The user data is still empty here, so the object comes from the creation parameters. Messages
  // that arrive before WM_CREATE find no object and get default handling.
  if (message == WM_CREATE) {
    self = static_cast<BaseWnd*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
  } else {
    self = reinterpret_cast<BaseWnd*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
  }
  if (!self) return DefWindowProc(hwnd, message, wParam, lParam);

  // Taken as signed 16-bit values, so a low word of 0xFFFB is x = -5. They mean a position only
  // for the mouse messages.
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE: self->OnCreate(hwnd); break;
    case WM_SIZE: self->OnSize(LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam)), wParam); break;
    case WM_SETFOCUS:
      BringToTop(hwnd);
      self->OnSetFocus();
      break;
    case WM_KILLFOCUS: self->OnKillFocus(); break;
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      // BeginPaint and EndPaint run even if nothing is drawn, since they validate the update
      // region; otherwise WM_PAINT would keep coming.
      const HDC dc = BeginPaint(hwnd, &ps);
      if (self->window_) self->OnPaint(dc, ps);
      EndPaint(hwnd, &ps);
      break;
    }
    case WM_CLOSE:
      // Returning here keeps the window, because it is the default procedure that destroys it on
      // WM_CLOSE.
      if (self->OnClose() == 0) return 0;
      break;
    case WM_SHOWWINDOW: self->OnShowWindow(wParam); break;
    // Tells a dialog's keyboard handling to leave all keys, such as Tab and the arrows, to this
    // window.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_NCLBUTTONDOWN: self->OnNcLButtonDown(wParam, lParam); break;
    case WM_NCLBUTTONDBLCLK: self->OnNcLButtonDblClk(wParam, lParam); break;
    case WM_KEYDOWN: return self->OnKeyDown(wParam, lParam);
    case WM_KEYUP: return self->OnKeyUp(wParam, lParam);
    case WM_COMMAND: self->OnCommand(wParam, lParam); break;
    case WM_TIMER: self->OnTimer(wParam, lParam); break;
    case WM_MOUSEMOVE: self->OnMouseMove(x, y, wParam); break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // SetFocus sends WM_SETFOCUS at once, so OnSetFocus runs before the button handler below. A
      // disabled window does not take the focus.
      if (GetFocus() != hwnd && IsWindowEnabled(hwnd)) {
        SetFocus(hwnd);
        BringToTop(hwnd);
      }
      if (message == WM_LBUTTONDOWN) {
        self->OnLButtonDown(x, y, wParam);
      } else {
        self->OnRButtonDown(x, y, wParam);
      }
      break;
    case WM_LBUTTONUP: self->OnLButtonUp(x, y, wParam); break;
    case WM_LBUTTONDBLCLK: self->OnLButtonDblClk(x, y, wParam); break;
    case WM_RBUTTONUP: self->OnRButtonUp(x, y, wParam); break;
    case WM_MOUSEWHEEL: {
      POINT p{x, y};  // the wheel's position comes in screen coordinates
      ScreenToClient(hwnd, &p);
      self->OnMouseWheel(p.x, p.y, wParam);
      break;
    }
    case WM_MOUSEHOVER: self->OnMouseHover(x, y); break;
    case WM_MOUSELEAVE: self->OnMouseLeave(); break;
    case WM_CAPTURECHANGED: self->OnCaptureChanged(reinterpret_cast<HWND>(lParam)); break;
    default:
      if (message >= WM_APP) return self->OnUserMessage(hwnd, message, wParam, lParam);
      break;
  }
  // Every case that ends in break also gets the default handling, after the object's own.
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace trivo

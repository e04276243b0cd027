/*
 * Draws a line of text into an off-screen buffer and paints the window from that buffer. The
 * constructor prepares text, brush and font, then creates the window. WM_CREATE arrives during
 * that call, and OnCreate stores the handle and builds the background and back buffer. Setters
 * change one piece of state and call Draw, which recomposes the whole buffer; OnPaint only copies
 * from it. WindowProc finds the object through the window's user data and passes input to virtual
 * handlers, whose base versions post notifications to the parent.
 */
#include "widgets/text_line.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/gdiplus/gdiplus.h"
#include "platform/resources/resources.h"
#include "widgets/gdiplus_graphics.h"
#include "widgets/library_instance.h"
#include "widgets/widget_class.h"
#include "widgets/widget_messages.h"

namespace trivo {

using namespace platform;

namespace {

StringAlignment AlignmentOf(int alignment) {
  switch (alignment) {
    case 1: return StringAlignmentCenter;
    case 2: return StringAlignmentFar;
    default: return StringAlignmentNear;
  }
}

// The face name in UTF-16, at most `capacity - 1` units and a terminator.
void WidenFace(const char* face, WCHAR* wide, int capacity) {
  // Needs a capacity of at least 1.
  wide[0] = 0;
  const int units = MultiByteToWideChar(CP_ACP, 0, face, -1, wide, capacity);
  // The conversion returns 0 when the buffer is too small. The retry passes an explicit length, so
  // the API writes no terminator and it is added at index part. With capacity 201 and a 250-byte
  // name in a single-byte code page, 200 units are kept and wide[200] ends them.
  if (units <= 0) {
    // Too long: convert what fits.
    const int length = static_cast<int>(strnlen(face, static_cast<std::size_t>(capacity - 1)));
    const int part = MultiByteToWideChar(CP_ACP, 0, face, length, wide, capacity - 1);
    wide[part > 0 ? part : 0] = 0;
  }
  wide[capacity - 1] = 0;
}

}  // namespace

WidgetClass& TextLineWndGDIP::Class() {
  static WidgetClass text_line_class(kClassName, &TextLineWndGDIP::WindowProc);
  return text_line_class;
}

int TextLineWndGDIP::LiveCount() { return Class().live(); }

TextLineWndGDIP::TextLineWndGDIP(HWND parent, int text_x, int text_y, int left, int top, int right,
                                 int bottom, WORD bitmap_id, const char* initial_text, int alignment,
                                 ARGB text_colour)
    : parent_(parent),
      bitmap_id_(bitmap_id),
      string_format_(AlignmentOf(alignment)),
      text_x_(text_x),
      text_y_(text_y),
      left_(left),
      top_(top),
      right_(right),
      bottom_(bottom),
      text_brush_(new GdiPlusSolidBrush(text_colour)) {
  // Copies at most 1023 bytes into the zeroed array, so a terminator always follows, and the
  // result fits the 1025 units of wide_text_.
  if (initial_text) std::strncpy(text_, initial_text, kTextCapacity - 3);
  WidenText();
  std::strcpy(font_face_, "Palatino");
  font_size_ = 8;
  font_ = CreateGdiPlusFont(u"Palatino", 8.0f, kFontRegular, kFontUnitPoint);

  const HINSTANCE instance = LibraryInstance();
  // Without a class there is no window and no back buffer; later Draw calls return at once and the
  // destructor skips Uncount.
  if (!Class().Ensure(instance)) return;
  Class().Count();
  counted_ = true;
  // The returned handle is not needed, because OnCreate has already set window_ by the time this
  // call returns. Text, brush and font must be ready before it, since OnCreate draws with them.
  CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, left,
                  top, right - left, bottom - top, parent_, nullptr, instance, this);
  if (window_) {
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
  }
}

TextLineWndGDIP::~TextLineWndGDIP() {
  delete text_brush_;
  if (window_) {
    // Clearing the user data first sends the messages raised by DestroyWindow to the default
    // procedure instead of an object being torn down.
    SetWindowLongPtr(window_, GWL_USERDATA, 0);
    DestroyWindow(window_);
  }
  // Must follow DestroyWindow: a class cannot be unregistered while a window of it exists.
  if (counted_) Class().Uncount(LibraryInstance());
}

void TextLineWndGDIP::WidenText() {
  wide_text_[0] = 0;
  if (MultiByteToWideChar(CP_ACP, 0, text_, -1, wide_text_, 1025) <= 0) wide_text_[0] = 0;
}

void TextLineWndGDIP::OnCreate(HWND hwnd) {
  window_ = hwnd;
  // From here on WindowProc can find the object; earlier messages got default handling.
  SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const int width = right_ - left_;
  const int height = bottom_ - top_;
  // An empty or inverted rectangle still gets a 1-pixel side, so the buffers can be created.
  const int bitmapWidth = width > 0 ? width : 1;
  const int bitmapHeight = height > 0 ? height : 1;
  HDC window_dc = GetDC(hwnd);
  if (bitmap_id_ == 0 ||
      !background_dc_.Adopt(window_dc,
                            LoadBitmapA(LibraryInstance(), MAKEINTRESOURCEA(bitmap_id_)))) {
    // A new bitmap is black; the transparent background brush leaves it so.
    background_dc_.CreateCompatible(window_dc, bitmapWidth, bitmapHeight);
    RECT all{0, 0, width, height};
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(background_dc_.dc(), &all, black);
    DeleteObject(black);
    GdiPlusGraphics graphics(background_dc_.dc());
    if (graphics.get())
      GdipFillRectangleI(graphics.get(), background_brush_.get(), 0, 0, width, height);
  }
  back_buffer_.CreateCompatible(window_dc, bitmapWidth, bitmapHeight);
  ReleaseDC(hwnd, window_dc);
  Draw(true);
}

void TextLineWndGDIP::Draw(bool redraw) {
  if (!back_buffer_.dc()) return;
  BitBlt(back_buffer_.dc(), 0, 0, right_ - left_, bottom_ - top_, background_dc_.dc(), 0, 0,
         SRCCOPY);
  {
    GdiPlusGraphics graphics(back_buffer_.dc());
    if (graphics.get() && wide_text_[0] != 0) {
      GdipSetTextRenderingHint(graphics.get(), static_cast<TextRenderingHint>(text_rendering_hint_));
      // A zero-size layout sets no wrapping width and makes text_x_ an anchor: with centre
      // alignment and text_x_ 50, the line is centred on 50.
      const RectF layout{static_cast<REAL>(text_x_), static_cast<REAL>(text_y_), 0, 0};
      GdipDrawString(graphics.get(), wide_text_, -1, font_.get(), &layout, string_format_.get(),
                     text_brush_->get());
    }
  }
  if (redraw && window_) {
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
  }
}

void TextLineWndGDIP::SetText(bool redraw, const char* format, ...) {
  // Formatting into a local buffer lets the current text() be passed as an argument.
  char formatted[1024];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(formatted, sizeof formatted, format, args);
  va_end(args);
  // A length of 1022 is accepted; 1023 or an encoding error leaves the old text, which is still
  // redrawn.
  if (length >= 0 && length + 1 < 1024) {
    std::memset(text_, 0, sizeof text_);
    std::memcpy(text_, formatted, static_cast<std::size_t>(length));
    WidenText();
  }
  Draw(redraw);
}

void TextLineWndGDIP::SetFont(const char* face, int size_points, int style) {
  font_ = GdiPlusFont();
  WCHAR wide_face[kFaceCapacity + 1] = {};
  WidenFace(face ? face : "", wide_face, kFaceCapacity + 1);
  font_ = CreateGdiPlusFont(wide_face, static_cast<REAL>(size_points), style, kFontUnitPoint);
  // Records the requested name, cut to 199 bytes, even when a fallback font is in use.
  std::memset(font_face_, 0, sizeof font_face_);
  if (face) std::strncpy(font_face_, face, kFaceCapacity - 1);
  font_size_ = size_points;
  Draw(true);
}

void TextLineWndGDIP::SetTextColour(ARGB colour) {
  delete text_brush_;
  text_brush_ = new GdiPlusSolidBrush(colour);
  Draw(true);
}

void TextLineWndGDIP::OnPaint() {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(window_, &ps);
  // BeginPaint and EndPaint run even without a buffer, as they validate the region; otherwise
  // WM_PAINT would keep coming.
  if (back_buffer_.dc())
    BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, back_buffer_.dc(), ps.rcPaint.left, ps.rcPaint.top,
           SRCCOPY);
  EndPaint(window_, &ps);
}

void TextLineWndGDIP::Post(UINT message, WPARAM wParam) {
  PostMessageA(parent_, message, wParam, reinterpret_cast<LPARAM>(window_));
}

bool TextLineWndGDIP::InClient(int x, int y) const {
  // The right and bottom edges are excluded: with left_ 10 and right_ 110, x runs from 0 to 99.
  return x >= 0 && y >= 0 && x < right_ - left_ && y < bottom_ - top_;
}

LRESULT TextLineWndGDIP::OnKeyDown(WPARAM key, LPARAM) {
  // Key repeat can post this several times while Shift is held.
  if (key == VK_SHIFT) Post(MSG_SHIFT_DOWN);
  return 0;
}

LRESULT TextLineWndGDIP::OnKeyUp(WPARAM key, LPARAM) {
  if (key == VK_SHIFT) Post(MSG_SHIFT_UP);
  return 0;
}

void TextLineWndGDIP::OnLButtonDown(int x, int y, WPARAM) {
  if (InClient(x, y)) Post(MSG_CLICKED);
}

void TextLineWndGDIP::OnLButtonDblClk(int x, int y, WPARAM) {
  if (InClient(x, y)) Post(MSG_DBLCLICKED);
}

void TextLineWndGDIP::OnMouseWheel(int, int, WPARAM) {}

void TextLineWndGDIP::OnCommand(WPARAM, LPARAM) {}

void TextLineWndGDIP::OnMouseLeave() {
  hover_ = 0;
  Post(MSG_POINTER_EXIT);
}

void TextLineWndGDIP::OnMouseMove(int, int, WPARAM) {
  // hover_ limits the enter notification to one per visit. Leave tracking is one-shot, so
  // OnMouseLeave clears the flag and the next move arms it again.
  if (hover_ != 0) return;
  hover_ = 1;
  Post(MSG_POINTER_ENTER);
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window_, 0};
  TrackMouseEvent(&track);
}

LRESULT TextLineWndGDIP::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) {
    auto* self = static_cast<TextLineWndGDIP*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    self->OnCreate(hwnd);
    return 0;
  }
  auto* self = reinterpret_cast<TextLineWndGDIP*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
  if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (msg) {
    case WM_PAINT: self->OnPaint(); return 0;
    case WM_KEYDOWN: self->OnKeyDown(wParam, lParam); return 0;
    case WM_KEYUP: self->OnKeyUp(wParam, lParam); return 0;
    case WM_MOUSEMOVE: self->OnMouseMove(x, y, wParam); return 0;
    case WM_LBUTTONDOWN:
      // A click takes the keyboard focus, without which the Shift messages would not arrive, and
      // raises the window above its siblings.
      if (GetFocus() != hwnd && IsWindowEnabled(hwnd)) {
        SetFocus(hwnd);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      }
      self->OnLButtonDown(x, y, wParam);
      return 0;
    case WM_LBUTTONDBLCLK: self->OnLButtonDblClk(x, y, wParam); return 0;
    case WM_MOUSEWHEEL: {
      // Wheel coordinates are relative to the screen, unlike those of the other mouse messages
      // here.
      POINT p{x, y};
      ScreenToClient(hwnd, &p);
      self->OnMouseWheel(p.x, p.y, wParam);
      return 0;
    }
    case WM_MOUSELEAVE: self->OnMouseLeave(); return 0;
    case WM_COMMAND:
      self->OnCommand(wParam, lParam);
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace trivo

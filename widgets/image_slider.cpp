/*
 * Runs a vertical slider that keeps a value and a thumb position in step: SetValue derives the
 * position from the value, while mouse, wheel and arrow-key moves change position_, clamp it and
 * derive the value back. Draw composes background and thumb in back_buffer_ and repaints at once;
 * WM_PAINT only copies. User moves then report the change to the parent, which SetValue alone does
 * not do. The window's user data ties messages to the object from WM_CREATE until the destructor
 * clears it.
 */
#include "widgets/image_slider.h"

#include "platform/gdiplus/gdiplus.h"
#include "platform/resources/resources.h"
#include "widgets/gdiplus_graphics.h"
#include "widgets/library_instance.h"
#include "widgets/widget_class.h"
#include "widgets/widget_messages.h"

namespace trivo {

using namespace platform;

ImageSlider::ImageSlider(int index, HWND parent, int x, int source_left, int source_top,
                         int source_right, int source_bottom, WORD background_bitmap_id,
                         int track_left, int track_top, int track_right, int track_bottom,
                         float minimum, float maximum)
    : parent_(parent),
      maximum_(maximum),
      minimum_(minimum),
      background_bitmap_id_(background_bitmap_id),
      track_{track_left, track_top, track_right, track_bottom},
      source_left_(source_left),
      source_top_(source_top),
      source_right_(source_right),
      source_bottom_(source_bottom),
      index_(index),
      thumb_image_(new CGdiPlusBitmapResource) {
  const HINSTANCE instance = LibraryInstance();
  thumb_image_->Load(thumb_image_id_, "PNG", instance);
  value_ = default_value_ = (minimum_ + maximum_) * 0.5f;

  if (!background_dc_.Adopt(nullptr,
                            LoadBitmapA(instance, MAKEINTRESOURCEA(background_bitmap_id_)))) {
    return;
  }
  // The position has to be known before CreateWindowExA, because OnCreate draws the thumb during
  // that call.
  PositionFromValue();
  if (!Class().Ensure(instance)) return;

  Class().Count();
  counted_ = true;
  CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                  x + source_left_, kRowTop + source_top_, source_right_ - source_left_,
                  source_bottom_ - source_top_, parent_, nullptr, instance, this);
  if (window_) {
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
  }
}

ImageSlider::~ImageSlider() {
  if (window_) {
    // With the user data cleared first, the WM_CAPTURECHANGED caused by ReleaseCapture no longer
    // reaches EndDrag, so a slider being destroyed sends the parent no grab message.
    SetWindowLongPtr(window_, GWL_USERDATA, 0);
    if (GetCapture() == window_) ReleaseCapture();
    DestroyWindow(window_);
  }
  // Only a slider that counted itself in may count itself out.
  if (counted_) Class().Uncount(LibraryInstance());
  delete thumb_image_;
}

int ImageSlider::LiveCount() { return Class().live(); }

void ImageSlider::OnCreate(HWND hwnd) {
  window_ = hwnd;
  SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
  RECT client{};
  GetClientRect(hwnd, &client);
  HDC window_dc = GetDC(hwnd);
  back_buffer_.CreateCompatible(window_dc, client.right, client.bottom);
  ReleaseDC(hwnd, window_dc);
  // One frame's width: the image holds its frames side by side, and Draw picks one by offsetting
  // the source by thumb_frame_ widths.
  thumb_width_ = static_cast<int>(thumb_image_->Width()) / thumb_frame_count_;
  thumb_height_ = static_cast<int>(thumb_image_->Height());
  SetBkMode(back_buffer_.dc(), TRANSPARENT);
  Draw();
}

void ImageSlider::OnPaint() {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(window_, &ps);
  BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
         ps.rcPaint.bottom - ps.rcPaint.top, back_buffer_.dc(), ps.rcPaint.left, ps.rcPaint.top,
         SRCCOPY);
  EndPaint(window_, &ps);
}

// Centres the thumb in the track, plus one pixel: a track from 10 to 40 and a 20 wide thumb give
// (50 - 20) / 2 + 1 = 16. Draw and InThumb both use it, so the hit area matches the picture.
int ImageSlider::ThumbLeft() const {
  return (track_.right + track_.left - thumb_width_) / 2 + 1;
}

void ImageSlider::Draw() {
  if (!window_ || !back_buffer_.dc()) return;
  RECT client{};
  GetClientRect(window_, &client);
  BitBlt(back_buffer_.dc(), 0, 0, client.right, client.bottom, background_dc_.dc(), source_left_,
         source_top_, SRCCOPY);
  if (IsWindowEnabled(window_) && thumb_frame_ < thumb_frame_count_ && !thumb_image_->empty()) {
    GdiPlusGraphics graphics(back_buffer_.dc());
    if (graphics.get()) {
      GdipDrawImageRectRectI(graphics.get(), thumb_image_->bitmap(), ThumbLeft(),
                             position_ - thumb_height_ / 2, thumb_width_, thumb_height_,
                             thumb_frame_ * thumb_width_, 0, thumb_width_, thumb_height_, UnitPixel,
                             nullptr, nullptr, nullptr);
    }
  }
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

// position = trunc(bottom - (bottom - top) / (max - min) * (value - min))
void ImageSlider::PositionFromValue() {
  // For a track from 0 to 100 and a range from 0 to 1, the value 0.25 gives 100 - 100 * 0.25 = 75.
  // The range ends must differ, since their difference is the divisor.
  const float travel = static_cast<float>(track_.bottom - track_.top);
  const float per_unit = travel / (maximum_ - minimum_);
  position_ = static_cast<int>(static_cast<float>(track_.bottom) - per_unit * (value_ - minimum_));
}

// value = min + (max - min) * (bottom - position) / (bottom - top)
void ImageSlider::ValueFromPosition() {
  // The reverse step: position 75 gives 25 / 100 = 0.25. Positions are whole pixels, so a moved
  // value changes in steps of range / track height, and that height must not be zero.
  const float above_bottom = static_cast<float>(track_.bottom - position_);
  value_ = minimum_ + (maximum_ - minimum_) * above_bottom /
                          static_cast<float>(track_.bottom - track_.top);
}

void ImageSlider::ClampPosition() {
  if (position_ < track_.top) position_ = track_.top;
  if (position_ > track_.bottom) position_ = track_.bottom;
}

void ImageSlider::SetValue(float value) {
  if (value == value_) return;
  value_ = value;
  PositionFromValue();
  // Leaving the track pins both fields: on a 0 to 100 track with range 0 to 1, the value 1.5 gives
  // position -50, which becomes 0 with value 1. Otherwise the value stays as given, not rounded to
  // a pixel.
  if (position_ < track_.top) {
    position_ = track_.top;
    value_ = maximum_;
  } else if (position_ > track_.bottom) {
    position_ = track_.bottom;
    value_ = minimum_;
  }
  Draw();
}

// Sends nothing itself, so callers save the old value first and call SendMoved afterwards.
void ImageSlider::MoveByPixels(int pixels) {
  if (pixels == 0) return;
  position_ += pixels;
  ClampPosition();
  ValueFromPosition();
  Draw();
}

void ImageSlider::JumpTo(int y) {
  if (y == position_) return;
  const float old_value = value_;
  position_ = y;
  ClampPosition();
  ValueFromPosition();
  Draw();
  SendMoved(old_value);
}

bool ImageSlider::InThumb(int x, int y) const {
  const int left = ThumbLeft();
  const int top = position_ - thumb_height_ / 2;
  return x >= left && x < left + thumb_width_ && y >= top && y < top + thumb_height_;
}

bool ImageSlider::InTrack(int x, int y) const {
  return x >= track_.left && x < track_.right && y >= track_.top && y < track_.bottom;
}

void ImageSlider::SendMoved(float old_value) {
  float change = value_ - old_value;
  // Must be sent, not posted: the pointer refers to a local that is gone once this method returns.
  SendMessageA(parent_, MSG_SLIDER_MOVED, static_cast<WPARAM>(index_), reinterpret_cast<LPARAM>(&change));
}

void ImageSlider::SendGrab(int grabbed) {
  SendMessageA(parent_, MSG_SLIDER_GRAB, static_cast<WPARAM>(index_), grabbed);
}

void ImageSlider::PostToParent(UINT message) {
  PostMessageA(parent_, message, 0, reinterpret_cast<LPARAM>(window_));
}

void ImageSlider::TakeFocus() {
  if (GetFocus() != window_) SetFocus(window_);
}

void ImageSlider::OnLButtonDown(int x, int y) {
  TakeFocus();
  if (dragging_ || !InThumb(x, y)) return;
  SetCapture(window_);
  last_x_ = x;
  last_y_ = y;
  dragging_ = 1;
  SendGrab(1);
}

void ImageSlider::OnLButtonUp() {
  if (!dragging_) return;
  // The drag ends before the capture is released, so the resulting WM_CAPTURECHANGED finds
  // dragging_ at 0 and the parent gets one release message.
  EndDrag();
  ReleaseCapture();
}

void ImageSlider::EndDrag() {
  if (!dragging_) return;
  dragging_ = 0;
  last_x_ = last_y_ = 0;
  SendGrab(0);
}

void ImageSlider::OnCaptureChanged(HWND new_capture) {
  if (new_capture != window_) EndDrag();
}

void ImageSlider::OnLButtonDblClk() {
  const float old_value = value_;
  SetValue(default_value_);
  SendMoved(old_value);
}

void ImageSlider::OnMouseMove(int x, int y, WPARAM keys) {
  if (dragging_) {
    // The release went elsewhere: the drag is over, the thumb stays.
    if ((keys & MK_LBUTTON) == 0) {
      EndDrag();
      if (GetCapture() == window_) ReleaseCapture();
      return;
    }
    if (y == last_y_) return;
    const float old_value = value_;
    MoveByPixels(y - last_y_);
    last_x_ = x;
    last_y_ = y;
    SendMoved(old_value);
  } else if (keys == MK_LBUTTON && InTrack(x, y)) {
    // Outside a drag, moving over the track with just the left button down centres the thumb on
    // the pointer. With Ctrl or Shift held, keys differs and nothing moves. No capture is taken
    // and no grab message is sent.
    JumpTo(y);
  }
}

void ImageSlider::OnMouseWheel(WPARAM wParam) {
  const int keys = GET_KEYSTATE_WPARAM(wParam);
  int factor = 1;
  if (keys & MK_CONTROL) factor = 4;
  // Shift wins when both keys are held. The negative divisor turns a positive delta into an upward
  // move: 120 with Ctrl gives 4 * 120 / -120 = -4 pixels.
  if (keys & MK_SHIFT) factor = 8;
  const int pixels = factor * GET_WHEEL_DELTA_WPARAM(wParam) / -WHEEL_DELTA;
  const float old_value = value_;
  MoveByPixels(pixels);
  SendMoved(old_value);
}

namespace {

// GetKeyState sets the high bit of its signed result while the key is down, which makes it
// negative.
bool KeyDown(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

void ImageSlider::OnKeyDown(WPARAM key) {
  if (key == VK_UP || key == VK_DOWN) {
    int step = 2;
    // Ctrl is tested first here, so it wins over Shift: 4 pixels, not 8.
    if (KeyDown(VK_LCONTROL) || KeyDown(VK_RCONTROL)) {
      step = 4;
    } else if (KeyDown(VK_LSHIFT) || KeyDown(VK_RSHIFT)) {
      step = 8;
    }
    const float old_value = value_;
    position_ += key == VK_UP ? -step : step;
    ClampPosition();
    ValueFromPosition();
    Draw();
    SendMoved(old_value);
  } else if (key == VK_SHIFT) {
    PostToParent(MSG_SHIFT_DOWN);
  }
}

void ImageSlider::OnKeyUp(WPARAM key) {
  if (key == VK_SHIFT) PostToParent(MSG_SHIFT_UP);
}

LRESULT ImageSlider::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ImageSlider* self = nullptr;
  if (msg == WM_CREATE) {
    self = static_cast<ImageSlider*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    self->OnCreate(hwnd);
    return 0;
  }
  self = reinterpret_cast<ImageSlider*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
  if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (msg) {
    case WM_PAINT: self->OnPaint(); return 0;
    case WM_LBUTTONDOWN: self->OnLButtonDown(x, y); return 0;
    case WM_LBUTTONUP: self->OnLButtonUp(); return 0;
    case WM_LBUTTONDBLCLK: self->OnLButtonDblClk(); return 0;
    case WM_RBUTTONDOWN: self->TakeFocus(); return 0;
    case WM_MOUSEMOVE: self->OnMouseMove(x, y, wParam); return 0;
    case WM_MOUSEWHEEL: self->OnMouseWheel(wParam); return 0;
    case WM_KEYDOWN: self->OnKeyDown(wParam); return 0;
    case WM_KEYUP: self->OnKeyUp(wParam); return 0;
    case WM_CAPTURECHANGED: self->OnCaptureChanged(reinterpret_cast<HWND>(lParam)); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

WidgetClass& ImageSlider::Class() {
  // Built on first use and shared by all sliders, so they have one registration and one live
  // count.
  static WidgetClass slider_class(kClassName, &ImageSlider::WindowProc);
  return slider_class;
}

}  // namespace trivo

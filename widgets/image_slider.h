// A vertical slider child window: a background bitmap with a slot and a PNG
// thumb moving along a vertical track (top = maximum, bottom = minimum). Its
// notifications to the parent are sent, not posted, and carry the change of
// the value: MSG_SLIDER_MOVED (wParam index, lParam address of a float
// holding new - old, valid during the call) and MSG_SLIDER_GRAB (wParam
// index, lParam 1 grabbed / 0 released). Shift key presses are posted as
// MSG_SHIFT_DOWN / MSG_SHIFT_UP with lParam = the slider's window.
// A thumb drag ends (MSG_SLIDER_GRAB 0) at the release, when the mouse
// capture goes to another window, or at a move without the left button.
// User-interface thread only.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"
#include "widgets/gdiplus_bitmap.h"
#include "widgets/owned_memory_dc.h"

namespace trivo {

class WidgetClass;

class ImageSlider {
 public:
  static constexpr const char* kClassName = "KV_SLIDERPNGFX_Trivo4way";
  static constexpr platform::WORD kThumbImageId = 130;
  // The slider row of the editor: every slider's window starts at this y.
  static constexpr int kRowTop = 184;

  // The window is made at (x + source left, 184 + source top), of the source
  // rectangle's size, showing the background bitmap from (source left,
  // source top). Without the background bitmap or the window class the
  // slider has no window.
  ImageSlider(int index, platform::HWND parent, int x, int source_left, int source_top,
              int source_right, int source_bottom, platform::WORD background_bitmap_id,
              int track_left, int track_top, int track_right, int track_bottom, float minimum,
              float maximum);
  ~ImageSlider();
  ImageSlider(const ImageSlider&) = delete;
  ImageSlider& operator=(const ImageSlider&) = delete;

  // Sets the value (clamped to the range through the thumb position) and
  // redraws; no notification.
  void SetValue(float value);

  platform::HWND window() const { return window_; }
  float value() const { return value_; }
  int position() const { return position_; }
  float minimum() const { return minimum_; }
  float maximum() const { return maximum_; }
  float default_value() const { return default_value_; }
  int index() const { return index_; }
  bool dragging() const { return dragging_ != 0; }

  // Live sliders (the window class is unregistered when it reaches 0).
  static int LiveCount();

 private:
  static WidgetClass& Class();
  static platform::LRESULT WindowProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                                   platform::LPARAM lParam);
  void OnCreate(platform::HWND hwnd);
  void OnPaint();
  void OnLButtonDown(int x, int y);
  void OnLButtonUp();
  void OnCaptureChanged(platform::HWND new_capture);
  // Not dragging any more; the grab's end is sent when a drag was on.
  void EndDrag();
  void OnLButtonDblClk();
  void OnMouseMove(int x, int y, platform::WPARAM keys);
  void OnMouseWheel(platform::WPARAM wParam);
  void OnKeyDown(platform::WPARAM key);
  void OnKeyUp(platform::WPARAM key);

  void Draw();
  void TakeFocus();
  void MoveByPixels(int pixels);
  void JumpTo(int y);
  void ClampPosition();
  void PositionFromValue();
  void ValueFromPosition();
  int ThumbLeft() const;
  bool InThumb(int x, int y) const;
  bool InTrack(int x, int y) const;
  void SendMoved(float old_value);
  void SendGrab(int grabbed);
  void PostToParent(platform::UINT message);

  platform::HWND window_ = nullptr;
  platform::HWND parent_;
  int position_ = 0;
  float value_;
  float maximum_;
  float minimum_;
  float default_value_;
  OwnedMemoryDc back_buffer_;    // the composed slider, painted from
  OwnedMemoryDc background_dc_;  // the skin's background bitmap
  platform::WORD background_bitmap_id_;
  platform::WORD thumb_image_id_ = kThumbImageId;
  platform::RECT track_;
  int source_left_, source_top_, source_right_, source_bottom_;
  int thumb_width_ = 0;
  int thumb_height_ = 0;
  int index_;
  int dragging_ = 0;
  int last_x_ = 0;
  int last_y_ = 0;
  int thumb_frame_count_ = 1;
  int thumb_frame_ = 0;
  CGdiPlusBitmapResource* thumb_image_;
  bool counted_ = false;
};

}  // namespace trivo

// BtnWnd: a push button child window drawn from a horizontal strip of equal
// frames in one bitmap resource (0 normal, 1 pressed, 2 disabled, 3 disabled
// and checked). It reports to its parent with posted messages only:
// MSG_CLICKED (wParam 0) when released inside after a press on it,
// MSG_SHIFT_DOWN / MSG_SHIFT_UP for the Shift key while it has the focus,
// MSG_POINTER_EXIT when the pointer leaves after a leave request. lParam is
// always the button's window. Every member runs on the user-interface thread.
#pragma once

#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"
#include "widgets/owned_memory_dc.h"

namespace trivo {

class BtnWnd {
 public:
  // A button of `frameCount` frames (at least 1) from bitmap `bitmapId` at
  // (x, y) of `parent`, sized to one frame. Without the bitmap or the window
  // class the object exists without a window.
  BtnWnd(int frameCount, unsigned bitmapId, platform::HWND parent, int x, int y);
  BtnWnd(const BtnWnd&) = delete;
  BtnWnd& operator=(const BtnWnd&) = delete;

  // Slots, called by the window procedure with signed client coordinates
  // and the message's wParam as keys.
  virtual void OnLButtonDown(int x, int y, platform::WPARAM keys);
  virtual void OnLButtonUp(int x, int y, platform::WPARAM keys);
  virtual void OnMouseMove(int x, int y, platform::WPARAM keys);
  virtual platform::LRESULT OnKeyUp(platform::WPARAM virtualKey, platform::LPARAM keyData);
  virtual platform::LRESULT OnKeyDown(platform::WPARAM virtualKey, platform::LPARAM keyData);
  virtual void OnMouseLeave();
  virtual void OnMouseHover(int x, int y);
  // Enables or disables the window and shows the matching frame.
  virtual void Enable(platform::BOOL enable, int unused);
  // WM_CAPTURECHANGED: a press whose capture went to another window ends
  // without a click, the button back at frame 0.
  void OnCaptureChanged(platform::HWND new_capture);

  virtual ~BtnWnd();

  // Copies the current frame (when it is in the strip) into the back buffer
  // and repaints the window at once.
  void DrawFrame();
  // Checked state 0 or 1, combined with the disabled frame; drawn when it
  // differs from the frame shown. Posts nothing.
  void SetCheck(int state);

  platform::HWND window() const { return window_; }
  platform::HWND parent() const { return parent_; }
  int CurrentFrame() const { return currentFrame_; }
  // Owners may set the frame and then call DrawFrame.
  void SetCurrentFrame(int frame) { currentFrame_ = frame; }
  int FrameCount() const { return frameCount_; }
  int FrameWidth() const { return frameWidth_; }
  bool Pressed() const { return pressed_ != 0; }

 protected:
  void Post(platform::UINT message, platform::WPARAM wParam) const;
  bool InButton(int x, int y) const;

 private:
  static platform::LRESULT WindowProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                                   platform::LPARAM lParam);
  void OnCreate(platform::HWND hwnd);
  void OnPaint();

  unsigned bitmapId_;
  platform::HWND parent_;
  platform::HWND window_ = nullptr;
  platform::RECT buttonRect_{0, 0, 0, 0};
  OwnedMemoryDc backBuffer_;
  OwnedMemoryDc stripDc_;
  int frameWidth_ = 0;
  int currentFrame_ = 0;
  int pressed_ = 0;
  int frameCount_;
  bool counted_ = false;  // this object took part in the class's instance count
};

}  // namespace trivo

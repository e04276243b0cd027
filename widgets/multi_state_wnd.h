// MultiStateWnd: a child window of the BaseWnd class that shows one frame of
// the bitmap strip 121 (five frames of 13 x 10: empty, then the four filter
// kinds) and reports clicks and the Shift key to its parent. The owner picks
// the frame: it writes the current frame and calls Redraw with the update flag.
//
// Thread: user-interface thread only.
#pragma once

#include <cstdint>

#include "widgets/base_wnd.h"

namespace trivo {

class MultiStateWnd : public BaseWnd {
 public:
  static constexpr std::uint32_t kStripBitmapId = 121;
  static constexpr int kFrameCount = 5;

  // right and bottom only matter until the window takes the size of a frame.
  MultiStateWnd(platform::HWND parent, int left, int top, int right, int bottom);

  // Sizes the window to one frame and builds the back buffer and the strip.
  void OnCreate(platform::HWND hwnd) override;
  // A press inside the window posts MSG_CLICKED (wParam 0, lParam own window).
  void OnLButtonDown(int x, int y, platform::WPARAM keys) override;
  // VK_SHIFT posts MSG_SHIFT_DOWN / MSG_SHIFT_UP (wParam 0, lParam own window).
  platform::LRESULT OnKeyDown(platform::WPARAM virtual_key, platform::LPARAM key_data) override;
  platform::LRESULT OnKeyUp(platform::WPARAM virtual_key, platform::LPARAM key_data) override;
  void OnTimer(platform::WPARAM timer_id, platform::LPARAM lParam) override;
  // Draws the current frame; a frame outside 0..4 draws nothing and does not
  // repaint.
  void Redraw(int update_now) override;

  int current_frame() const { return current_frame_; }
  void set_current_frame(int frame) { current_frame_ = frame; }
  int frame_width() const { return frame_width_; }
  int frame_count() const { return frame_count_; }

 private:
  int frame_width_ = 0;
  int frame_count_ = kFrameCount;
  int current_frame_ = 0;
  [[maybe_unused]] std::uint32_t strip_bitmap_id_ = kStripBitmapId;  // kept as recorded, never read
};

}  // namespace trivo

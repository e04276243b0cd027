// BaseWnd: a window of the class "KV_MYBASEWND_Trivo4way" with a back buffer
// of its client size and an optional background bitmap from the library's
// resources. Its window procedure turns messages into the virtual operations
// below; derived classes (the editor, the display, the filter-kind indicator)
// override the ones they need. Painting copies the update rectangle from the
// back buffer and never erases.
//
// Thread: everything runs on the user-interface thread that owns the window.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"

namespace trivo {

class BaseWnd {
 public:
  static constexpr const char* kClassName = "KV_MYBASEWND_Trivo4way";

  // bitmap_id: bitmap resource (low 16 bits; 0 = none). Coordinates are client
  // coordinates of the parent for a child window, screen coordinates for a
  // pop-up. When the bitmap loads, the client area takes its size.
  BaseWnd(std::uint32_t bitmap_id, platform::COLORREF background_colour, platform::DWORD style,
          platform::HWND parent, int left, int top, int right, int bottom);
  // Releases the brush and both device contexts, destroys the window and
  // unregisters the class with the last object.
  virtual ~BaseWnd();
  BaseWnd(const BaseWnd&) = delete;
  BaseWnd& operator=(const BaseWnd&) = delete;

  // WM_CREATE: attaches the object and builds the back buffer.
  virtual void OnCreate(platform::HWND hwnd);
  // WM_PAINT: copies the paint rectangle from the back buffer.
  virtual void OnPaint(platform::HDC dc, platform::PAINTSTRUCT ps);
  virtual void OnSize(unsigned width, unsigned height, platform::WPARAM size_type);
  // Mouse slots: client coordinates as signed 16-bit values (negative left of
  // or above the window while the mouse is captured) and the key flags.
  virtual void OnLButtonDown(int x, int y, platform::WPARAM keys);
  virtual void OnLButtonUp(int x, int y, platform::WPARAM keys);
  virtual void OnLButtonDblClk(int x, int y, platform::WPARAM keys);
  virtual void OnRButtonDown(int x, int y, platform::WPARAM keys);
  virtual void OnRButtonUp(int x, int y, platform::WPARAM keys);
  virtual void OnMouseMove(int x, int y, platform::WPARAM keys);
  // x, y in client coordinates; wParam holds the signed wheel delta in its
  // high word and the key flags in its low word.
  virtual void OnMouseWheel(int x, int y, platform::WPARAM wParam);
  virtual void OnNcLButtonDblClk(platform::WPARAM hit_test, platform::LPARAM lParam);
  virtual void OnNcLButtonDown(platform::WPARAM hit_test, platform::LPARAM lParam);
  virtual void OnMouseLeave();
  virtual void OnKillFocus();
  virtual void OnSetFocus();
  virtual void Reserved15(std::uint32_t value);
  virtual void OnMouseHover(int x, int y);
  // Key slots return the message result (0 in the base).
  virtual platform::LRESULT OnKeyDown(platform::WPARAM virtual_key, platform::LPARAM key_data);
  virtual platform::LRESULT OnKeyUp(platform::WPARAM virtual_key, platform::LPARAM key_data);
  virtual void OnCommand(platform::WPARAM wParam, platform::LPARAM lParam);
  virtual void OnTimer(platform::WPARAM timer_id, platform::LPARAM lParam);
  // Every message at or above 0x8000, the widgets' notifications among them.
  virtual platform::LRESULT OnUserMessage(platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                                       platform::LPARAM lParam);
  // WM_CLOSE: 1 lets the default procedure destroy the window, 0 keeps it.
  virtual int OnClose();
  virtual void OnShowWindow(platform::WPARAM show);
  // Copies the background into the back buffer; with update_now set, also
  // invalidates the whole window without erasing and repaints it at once.
  // Whatever was drawn over the background has to be drawn again afterwards.
  virtual void Redraw(int update_now);
  // WM_CAPTURECHANGED: the mouse capture went to `new_capture` (null when it
  // was released); a drag that holds the capture ends here.
  virtual void OnCaptureChanged(platform::HWND new_capture);

  platform::HWND window() const { return window_; }
  platform::HWND parent() const { return parent_; }
  platform::HDC back_buffer() const { return back_buffer_; }
  platform::HDC background_dc() const { return background_dc_; }

  // The window procedure of the class; the only entry point for messages.
  static platform::LRESULT WindowProc(platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                                   platform::LPARAM lParam);

 protected:
  std::uint32_t bitmap_id() const { return bitmap_id_; }
  // Sizes the window so that its client area is width x height, keeping its
  // position and Z-order.
  void ResizeClientArea(int width, int height);
  // Replaces the back buffer with one of the current client size.
  void CreateBackBuffer(platform::HDC window_dc, const platform::RECT& client);
  // Replaces the background DC with one holding `bitmap` (owned from now on).
  void SelectBackgroundBitmap(platform::HBITMAP bitmap);
  // The background bitmap, freshly loaded; null when it is missing or empty.
  platform::HBITMAP LoadBackgroundBitmap(platform::SIZE* size) const;

 private:
  void ReleaseDrawingObjects();

  platform::HWND window_ = nullptr;
  platform::HWND parent_ = nullptr;
  platform::HDC back_buffer_ = nullptr;
  platform::HDC background_dc_ = nullptr;
  platform::COLORREF background_colour_ = 0;
  platform::HBRUSH background_brush_ = nullptr;
  std::uint32_t bitmap_id_ = 0;
  // Bitmaps selected into the two DCs, and the DCs' original bitmaps.
  platform::HBITMAP back_bitmap_ = nullptr;
  platform::HGDIOBJ back_original_ = nullptr;
  platform::HBITMAP background_bitmap_ = nullptr;
  platform::HGDIOBJ background_original_ = nullptr;
  bool counted_ = false;  // this object is one of instance_count_

  // Objects of every class that uses the window class.
  static int instance_count_;
};

}  // namespace trivo

// A child window showing one line of anti-aliased text over a background
// bitmap or a black background. It posts to its parent, with lParam = its
// own window and wParam 0: MSG_CLICKED, MSG_DBLCLICKED, MSG_POINTER_ENTER
// (first move after entering), MSG_POINTER_EXIT, MSG_SHIFT_DOWN and
// MSG_SHIFT_UP. User-interface thread only.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"
#include "widgets/gdiplus_brush.h"
#include "widgets/gdiplus_font.h"
#include "widgets/gdiplus_string_format.h"
#include "widgets/owned_memory_dc.h"

namespace trivo {

class WidgetClass;

class TextLineWndGDIP {
 public:
  static constexpr const char* kClassName = "KV_TEXTLINEFX_Trivo4way";
  static constexpr int kTextCapacity = 1026;  // at most 1023 characters are kept
  static constexpr int kFaceCapacity = 200;

  // (text_x, text_y): the text's anchor in client coordinates; the window
  // covers (left, top)-(right, bottom) of the parent's client area.
  // alignment: 0 near (text starts at text_x), 1 centre, 2 far (ends there).
  // bitmap_id 0: no background bitmap.
  TextLineWndGDIP(platform::HWND parent, int text_x, int text_y, int left, int top, int right,
                  int bottom, platform::WORD bitmap_id, const char* initial_text, int alignment,
                  platform::ARGB text_colour);
  virtual ~TextLineWndGDIP();
  TextLineWndGDIP(const TextLineWndGDIP&) = delete;
  TextLineWndGDIP& operator=(const TextLineWndGDIP&) = delete;

  virtual platform::LRESULT OnKeyDown(platform::WPARAM key, platform::LPARAM data);
  virtual platform::LRESULT OnKeyUp(platform::WPARAM key, platform::LPARAM data);
  virtual void OnLButtonDown(int x, int y, platform::WPARAM keys);
  virtual void OnLButtonDblClk(int x, int y, platform::WPARAM keys);
  virtual void OnMouseWheel(int x, int y, platform::WPARAM wParam);
  virtual void OnCommand(platform::WPARAM wParam, platform::LPARAM lParam);
  virtual void OnMouseLeave();
  virtual void OnMouseMove(int x, int y, platform::WPARAM keys);

  // Formats the text printf-style; a result of 1023 characters or more keeps
  // the previous text. Draws, repainting the window when `redraw`.
  void SetText(bool redraw, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // The font by face name (falling back to sans-serif), size in points and
  // style (0 regular, 1 bold); redraws.
  void SetFont(const char* face, int size_points, int style);
  // Replaces the text brush and redraws.
  void SetTextColour(platform::ARGB colour);
  // The GDI+ text rendering hint used from the next draw on.
  void SetTextRenderingHint(int hint) { text_rendering_hint_ = hint; }
  // Background, then text, into the back buffer; repaints when `redraw`.
  void Draw(bool redraw);

  platform::HWND window() const { return window_; }
  const char* text() const { return text_; }
  const char* font_face() const { return font_face_; }
  int font_size() const { return font_size_; }
  bool hover() const { return hover_ != 0; }

  // Live text lines and edit boxes (the class goes with the last).
  static int LiveCount();

 protected:
  void Post(platform::UINT message, platform::WPARAM wParam = 0);
  bool InClient(int x, int y) const;

  platform::HWND window_ = nullptr;
  platform::HWND parent_;
  char text_[kTextCapacity] = {};
  char font_face_[kFaceCapacity] = {};
  int font_size_ = 8;

 private:
  static WidgetClass& Class();
  static platform::LRESULT WindowProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                                   platform::LPARAM lParam);
  void OnCreate(platform::HWND hwnd);
  void OnPaint();
  void WidenText();

  OwnedMemoryDc back_buffer_;    // the composed line, painted from
  OwnedMemoryDc background_dc_;  // the skin's bitmap, or the background brush on black
  platform::WORD bitmap_id_;
  platform::WCHAR wide_text_[1025] = {};
  GdiPlusFont font_;
  GdiPlusStringFormat string_format_;
  int text_x_;
  int text_y_;
  int text_rendering_hint_ = platform::TextRenderingHintAntiAliasGridFit;
  int left_, top_, right_, bottom_;
  int hover_ = 0;
  GdiPlusSolidBrush* text_brush_;
  GdiPlusSolidBrush background_brush_{0x00000000};
  bool counted_ = false;
};

}  // namespace trivo

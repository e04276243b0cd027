// GridWindow: an owner-drawn child window of the class "KV_GRIDWIN_Trivo4way"
// showing rows of text cells in columns, drawn into a back buffer of its
// client size (white cells with white grid lines, highlighted rows in light
// blue, "Palatino" text). Its window procedure calls the virtual operations
// below; KVListBox turns it into a drop-down list.
//
// Thread: user-interface thread only.
#pragma once

#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"
#include "widgets/grid_rows.h"

namespace trivo {

class GridWindow {
 public:
  static constexpr const char* kClassName = "KV_GRIDWIN_Trivo4way";
  static constexpr platform::COLORREF kHighlightColour = 0xFFB496;  // red 150, green 180, blue 255

  // A hidden-until-built child of `parent` at (left, top)-(right, bottom) with
  // `rows` rows and one column of width 80; shown when built.
  GridWindow(platform::HWND parent, int left, int top, int right, int bottom, int rows);
  // Releases the drawing objects and the rows, destroys the window and
  // unregisters the class with the last object.
  virtual ~GridWindow();
  GridWindow(const GridWindow&) = delete;
  GridWindow& operator=(const GridWindow&) = delete;

  // Takes the focus when it does not have it, then calls OnRowClick.
  virtual void OnLButtonDown(int x, int y);
  virtual void OnLButtonUp(int x, int y);
  virtual void OnLButtonDblClk(int x, int y);
  // Shows the arrow cursor when another cursor is shown.
  virtual void OnMouseMove(int x, int y, platform::WPARAM keys);
  virtual void OnMouseLeave();
  virtual void OnMouseHover(int x, int y);
  virtual void OnMouseWheel(int delta);
  // Draws every row into the back buffer; with the flag set, repaints at once.
  virtual void Paint(int redraw);
  virtual void OnKillFocus();
  virtual void OnRowClick(int x, int y);
  virtual void OnCellClick(int x, int y, int column);
  virtual void ColumnWidthStep(int column, int width, int delta, int x, int y);
  virtual void OnDestroy();
  virtual void Reserved13();
  virtual void OnCommand(platform::HWND hwnd, platform::WPARAM wParam, platform::LPARAM lParam);
  virtual void OnShowWindow(platform::WPARAM wParam, platform::LPARAM lParam);
  virtual void OnTimer(platform::WPARAM timer_id);
  virtual int OnScrollBar(int code, platform::HWND scroll_bar);
  virtual void OnKeyDown(platform::WPARAM virtual_key, platform::LPARAM key_data);
  virtual void OnKeyUp(platform::WPARAM virtual_key, platform::LPARAM key_data);
  // Adds or removes columns (rows) at the end until `count` is reached (never
  // below 0); paints when the low byte of the flag is set. Returns the count.
  // The window keeps its size.
  virtual int SetColumnCount(int count, int redraw);
  virtual int SetRowCount(int count, int redraw);

  // Column-0 text of row `id` (at most 1023 characters, aligned left); the
  // number of characters copied, 0 when no row has the id.
  int SetCellText(int id, const char* text);
  int ColumnWidth(int column) const { return rows_.ColumnWidth(column); }
  int row_count() const { return rows_.row_count(); }
  int column_count() const { return rows_.column_count(); }
  // Replaces the text font; the grid owns `font` from now on.
  void SetFont(platform::HFONT font);

  platform::HWND window() const { return window_; }
  platform::HWND parent() const { return parent_; }
  platform::HDC back_buffer() const { return back_buffer_; }

  static platform::LRESULT WindowProc(platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                                   platform::LPARAM lParam);

 protected:
  GridRows& rows() { return rows_; }

 private:
  void OnCreateWindow(platform::HWND hwnd);
  // A back buffer of the current client size with brush, pen and font
  // selected, filled with the highlight brush and framed.
  void RebuildBackBuffer();
  void ReleaseBackBuffer();
  void DrawFrame(const platform::RECT& rect);
  void DrawRow(const GridRow& row, int top, platform::COLORREF* text_colour);

  platform::HWND window_ = nullptr;
  platform::HWND parent_ = nullptr;
  platform::HDC back_buffer_ = nullptr;
  platform::HBRUSH highlight_brush_ = nullptr;
  platform::HBRUSH background_brush_ = nullptr;
  platform::HPEN grid_pen_ = nullptr;
  platform::COLORREF default_text_colour_ = 0;
  platform::HFONT font_ = nullptr;
  platform::HCURSOR arrow_cursor_ = nullptr;
  GridRows rows_;
  // What the back buffer held before the grid's objects were selected.
  platform::HBITMAP back_bitmap_ = nullptr;
  platform::HGDIOBJ original_bitmap_ = nullptr;
  platform::HGDIOBJ original_brush_ = nullptr;
  platform::HGDIOBJ original_pen_ = nullptr;
  platform::HGDIOBJ original_font_ = nullptr;
  bool counted_ = false;  // this object is one of instance_count_

  static int instance_count_;
};

}  // namespace trivo

// KVListBox: a one-column grid used as a drop-down list. It hangs from y = 272
// of its parent, starts hidden, highlights the row under the pointer or the
// one reached with the arrow keys and the wheel, and posts the chosen row
// (MSG_LIST_CHOSEN) or its closing (MSG_LIST_CLOSED) to the parent, lParam =
// the list's window. The owner fills the rows, opens the list (show, bring to
// the top, focus, highlighted row -1, paint) and hides it after a choice.
//
// Thread: user-interface thread only.
#pragma once

#include "widgets/grid_window.h"

namespace trivo {

class KVListBox : public GridWindow {
 public:
  static constexpr int kTop = 272;
  static constexpr int kRowHeight = 14;

  // A hidden list of `rows` rows, `width` wide, at (x, 272) of `parent`.
  KVListBox(int x, int rows, platform::HWND parent, int width);

  // Highlights the row under the pointer.
  void OnMouseMove(int x, int y, platform::WPARAM keys) override;
  // A step up (delta > 0) or down (delta <= 0), as the arrow keys.
  void OnMouseWheel(int delta) override;
  // Losing the focus while visible closes the list.
  void OnKillFocus() override;
  // A click chooses the highlighted row (-1 when none).
  void OnRowClick(int x, int y) override;
  // Enter chooses, Escape closes, Up and Down move the highlight with wrap,
  // Shift is reported.
  void OnKeyDown(platform::WPARAM virtual_key, platform::LPARAM key_data) override;
  void OnKeyUp(platform::WPARAM virtual_key, platform::LPARAM key_data) override;

  // Clears every row's highlight, highlights the row with id `row` (none for
  // an id without a row) and repaints.
  void HighlightRow(int row);
  int highlighted_row() const { return highlighted_row_; }
  // The index a click or Enter chooses; the owner sets -1 when it opens the list.
  void set_highlighted_row(int row) { highlighted_row_ = row; }
  int row_height() const { return row_height_; }

 private:
  void Post(platform::UINT message, platform::WPARAM wParam);
  void Close();
  void Step(int direction);

  int row_height_ = kRowHeight;
  int highlighted_row_ = -1;
};

}  // namespace trivo

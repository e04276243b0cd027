#include "widgets/list_box.h"

#include "widgets/widget_messages.h"

namespace trivo {

using namespace platform;

KVListBox::KVListBox(int x, int rows, HWND parent, int width)
    : GridWindow(parent, x, kTop, x + width, kTop + rows * kRowHeight, rows) {
  if (window()) ShowWindow(window(), SW_HIDE);
  for (GridRow& row : this->rows().rows()) row.height = row_height_;
  this->rows().SetColumnWidth(0, width);
}

void KVListBox::Post(UINT message, WPARAM wParam) {
  PostMessage(parent(), message, wParam, reinterpret_cast<LPARAM>(window()));
}

void KVListBox::Close() {
  Post(MSG_LIST_CLOSED, 0);
  ShowWindow(window(), SW_HIDE);
}

void KVListBox::HighlightRow(int row) {
  for (GridRow& each : rows().rows()) each.highlighted = each.id == row;
  Paint(1);
}

void KVListBox::Step(int direction) {
  int row = highlighted_row_ + direction;
  if (row < 0) row = row_count() - 1;
  if (row >= row_count()) row = 0;
  highlighted_row_ = row;
  HighlightRow(row);
}

void KVListBox::OnMouseMove(int x, int y, WPARAM) {
  RECT client{};
  GetClientRect(window(), &client);
  if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) return;
  highlighted_row_ = (y - client.top) / row_height_;
  if (rows().FindRow(highlighted_row_)) HighlightRow(highlighted_row_);
}

void KVListBox::OnMouseWheel(int delta) { Step(delta <= 0 ? +1 : -1); }

void KVListBox::OnKillFocus() {
  if (IsWindowVisible(window())) Close();
}

void KVListBox::OnRowClick(int, int) { Post(MSG_LIST_CHOSEN, static_cast<WPARAM>(highlighted_row_)); }

void KVListBox::OnKeyDown(WPARAM virtual_key, LPARAM) {
  switch (static_cast<int>(virtual_key)) {
    case VK_RETURN: Post(MSG_LIST_CHOSEN, static_cast<WPARAM>(highlighted_row_)); break;
    case VK_SHIFT: Post(MSG_SHIFT_DOWN, 0); break;
    case VK_ESCAPE: Close(); break;
    case VK_UP: Step(-1); break;
    case VK_DOWN: Step(+1); break;
    default: break;
  }
}

void KVListBox::OnKeyUp(WPARAM virtual_key, LPARAM) {
  if (static_cast<int>(virtual_key) == VK_SHIFT) Post(MSG_SHIFT_UP, 0);
}

}  // namespace trivo

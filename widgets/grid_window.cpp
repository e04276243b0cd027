/*
 * Draws a grid of text cells into an off-screen bitmap and copies that bitmap to the window when
 * WM_PAINT arrives. Row and column changes alter rows_, Paint redraws the buffer from it, and
 * WM_SIZE rebuilds the buffer before painting again. WindowProc finds the object through the
 * window's user data, which OnCreateWindow fills during WM_CREATE, and hands messages to virtual
 * methods, many of them empty here for a derived class to replace. The window class is shared by
 * the grids and goes away with the last counted one.
 */
#include "widgets/grid_window.h"

#include <algorithm>

#include "widgets/library_instance.h"

namespace trivo {

using namespace platform;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr DWORD kGridStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr UINT kCellTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_WORD_ELLIPSIS;

bool EnsureWindowClass(HINSTANCE instance) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = GridWindow::WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = GridWindow::kClassName;
  if (RegisterClassExA(&wc) != 0) return true;
  // Registration also fails when an earlier grid has already registered the class, so a class that
  // can be looked up counts as success.
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  return GetClassInfoEx(instance, GridWindow::kClassName, &existing) != FALSE;
}

UINT AlignmentFormat(int alignment) {
  switch (alignment) {
    case static_cast<int>(CellAlignment::kCentre): return DT_CENTER;
    case static_cast<int>(CellAlignment::kRight): return DT_RIGHT;
    default: return DT_LEFT;
  }
}

}  // namespace

int GridWindow::instance_count_ = 0;

GridWindow::GridWindow(HWND parent, int left, int top, int right, int bottom, int rows)
    : parent_(parent), arrow_cursor_(LoadCursorA(nullptr, IDC_ARROW)) {
  const HINSTANCE instance = LibraryInstance();
  if (!EnsureWindowClass(instance)) return;
  // Counted before the window exists, so the destructor balances the count even when
  // CreateWindowExA fails.
  ++instance_count_;
  counted_ = true;
  highlight_brush_ = CreateSolidBrush(kHighlightColour);
  background_brush_ = CreateSolidBrush(kWhite);
  grid_pen_ = CreatePen(PS_SOLID, 0, kWhite);
  font_ = CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      PROOF_QUALITY, DEFAULT_PITCH, "Palatino");
  // WM_CREATE arrives inside this call, so the brushes, pen and font must exist by now for
  // RebuildBackBuffer to select them. A derived class is not built yet, so virtual calls made here
  // reach GridWindow's own versions.
  window_ = CreateWindowExA(0, kClassName, "", kGridStyle, left, top, right - left, bottom - top, parent,
                            nullptr, instance, this);
  if (!window_) return;
  for (int i = 0; i < rows; ++i) rows_.AddRow();
  Paint(0);
  rows_.AddColumn();
  Paint(0);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

GridWindow::~GridWindow() {
  // The buffer goes first, because the brush, pen and font must not be deleted while a device
  // context still has them selected.
  ReleaseBackBuffer();
  for (HGDIOBJ object : {highlight_brush_, background_brush_, grid_pen_, font_})
    if (object) DeleteObject(object);
  rows_ = GridRows();
  if (window_ && IsWindow(window_)) {
    // Messages sent while the window goes away find no object any more.
    SetWindowLongPtr(window_, GWL_USERDATA, 0);
    DestroyWindow(window_);
  }
  window_ = nullptr;
  // The old count is compared: 2 becomes 1 and the class stays, 1 becomes 0 and it is
  // unregistered. This comes after DestroyWindow because a class with live windows cannot be
  // unregistered.
  if (counted_ && instance_count_-- == 1) UnregisterClassA(kClassName, LibraryInstance());
}

void GridWindow::ReleaseBackBuffer() {
  if (back_buffer_) {
    SelectObject(back_buffer_, original_bitmap_);
    SelectObject(back_buffer_, original_brush_);
    SelectObject(back_buffer_, original_pen_);
    SelectObject(back_buffer_, original_font_);
    DeleteDC(back_buffer_);
    back_buffer_ = nullptr;
  }
  if (back_bitmap_) DeleteObject(back_bitmap_);
  back_bitmap_ = nullptr;
}

void GridWindow::RebuildBackBuffer() {
  ReleaseBackBuffer();
  RECT client{};
  GetClientRect(window_, &client);
  const HDC window_dc = GetDC(window_);
  back_buffer_ = CreateCompatibleDC(window_dc);
  // The bitmap takes its format from the window's context, since a new memory context holds a 1 by
  // 1 monochrome bitmap. The client rectangle starts at 0, so right and bottom are its size.
  back_bitmap_ = CreateCompatibleBitmap(window_dc, client.right, client.bottom);
  ReleaseDC(window_, window_dc);
  original_bitmap_ = SelectObject(back_buffer_, back_bitmap_);
  original_brush_ = SelectObject(back_buffer_, highlight_brush_);
  original_pen_ = SelectObject(back_buffer_, grid_pen_);
  original_font_ = SelectObject(back_buffer_, font_);
  SetBkMode(back_buffer_, TRANSPARENT);
  FillRect(back_buffer_, &client, highlight_brush_);
  DrawFrame(client);
}

void GridWindow::OnCreateWindow(HWND hwnd) {
  window_ = hwnd;
  SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
  RebuildBackBuffer();
}

void GridWindow::SetFont(HFONT font) {
  if (!font) return;
  // The new font replaces the old one in the buffer before the old one is deleted. Passing the
  // current font again deletes nothing. Text already drawn keeps its look until the next Paint.
  if (back_buffer_) SelectObject(back_buffer_, font);
  if (font_ && font_ != font) DeleteObject(font_);
  font_ = font;
}

// Right and bottom lie just outside the rectangle, so a rectangle from 0 to 81 has its right line
// at x = 80. LineTo leaves out its end point, which the next line then draws.
void GridWindow::DrawFrame(const RECT& r) {
  MoveToEx(back_buffer_, r.left, r.top, nullptr);
  LineTo(back_buffer_, r.right - 1, r.top);
  LineTo(back_buffer_, r.right - 1, r.bottom - 1);
  LineTo(back_buffer_, r.left, r.bottom - 1);
  LineTo(back_buffer_, r.left, r.top);
}

void GridWindow::DrawRow(const GridRow& row, int top, COLORREF* text_colour) {
  int x = 0;
  for (const GridCell& cell : row.cells) {
    // One pixel wider and taller than the cell, so neighbours share a grid line: with width 80 the
    // first cell covers 0 to 80 and the second starts at 80.
    RECT r{x, top, x + cell.width + 1, top + row.height + 1};
    if (row.highlighted) FillRect(back_buffer_, &r, highlight_brush_);
    const COLORREF colour = cell.colour == GridCell::kDefaultColour ? default_text_colour_ : cell.colour;
    // The caller's variable mirrors the buffer's current text colour across rows, so SetTextColor
    // runs only on a change.
    if (colour != *text_colour) {
      SetTextColor(back_buffer_, colour);
      *text_colour = colour;
    }
    DrawFrame(r);
    if (!cell.text.empty()) {
      r.left += 2;
      DrawText(back_buffer_, cell.text.c_str(), -1, &r, AlignmentFormat(cell.alignment) | kCellTextFormat);
    }
    x += cell.width;
  }
}

void GridWindow::Paint(int redraw) {
  if (!back_buffer_) return;
  RECT client{};
  GetClientRect(window_, &client);
  FillRect(back_buffer_, &client, background_brush_);
  DrawFrame(client);
  COLORREF text_colour = default_text_colour_;
  SetTextColor(back_buffer_, text_colour);
  int y = 0;
  bool drawn_any = false;
  for (const GridRow& row : rows_.rows()) {
    // Rows are in order from the top, so the first one below the client area ends the loop: at a
    // height of 40, rows at 0, 14 and 28 are drawn and the one at 42 stops it.
    const bool overlaps = y + row.height > client.top && y < client.bottom;
    if (overlaps) {
      DrawRow(row, y, &text_colour);
      drawn_any = true;
    } else if (drawn_any) {
      break;
    }
    y += row.height;
  }
  if (redraw) {
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
  }
}

int GridWindow::SetColumnCount(int count, int redraw) {
  count = std::max(count, 0);
  while (rows_.column_count() < count) rows_.AddColumn();
  while (rows_.column_count() > count) rows_.RemoveColumn();
  // Only the low byte decides: 1 paints, 256 does not. Paint still gets the whole value.
  if (redraw & 0xFF) Paint(redraw);
  return count;
}

int GridWindow::SetRowCount(int count, int redraw) {
  count = std::max(count, 0);
  while (rows_.row_count() < count) rows_.AddRow();
  while (rows_.row_count() > count) rows_.RemoveRow();
  if (redraw & 0xFF) Paint(redraw);
  return count;
}

int GridWindow::SetCellText(int id, const char* text) { return rows_.SetCellText(id, text); }

void GridWindow::OnLButtonDown(int x, int y) {
  if (GetFocus() != window_) SetFocus(window_);
  OnRowClick(x, y);
}

void GridWindow::OnMouseMove(int, int, WPARAM) {
  if (GetCursor() != arrow_cursor_) SetCursor(arrow_cursor_);
}

void GridWindow::OnLButtonUp(int, int) {}
void GridWindow::OnLButtonDblClk(int, int) {}
void GridWindow::OnMouseLeave() {}
void GridWindow::OnMouseHover(int, int) {}
void GridWindow::OnMouseWheel(int) {}
void GridWindow::OnKillFocus() {}
void GridWindow::OnRowClick(int, int) {}
void GridWindow::OnCellClick(int, int, int) {}
void GridWindow::ColumnWidthStep(int, int, int, int, int) {}
void GridWindow::OnDestroy() {}
void GridWindow::Reserved13() {}
void GridWindow::OnCommand(HWND, WPARAM, LPARAM) {}
void GridWindow::OnShowWindow(WPARAM, LPARAM) {}
void GridWindow::OnTimer(WPARAM) {}
int GridWindow::OnScrollBar(int, HWND) { return 0; }
void GridWindow::OnKeyDown(WPARAM, LPARAM) {}
void GridWindow::OnKeyUp(WPARAM, LPARAM) {}

LRESULT GridWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  GridWindow* self = nullptr;
  if (message == WM_CREATE) {
    self = static_cast<GridWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
  } else {
    // Messages sent before WM_CREATE, such as WM_NCCREATE, and those sent after the destructor
    // cleared the user data find null and get default handling.
    self = reinterpret_cast<GridWindow*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
  }
  if (!self) return DefWindowProc(hwnd, message, wParam, lParam);

  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE: self->OnCreateWindow(hwnd); return 0;
    case WM_SIZE:
      self->RebuildBackBuffer();
      self->Paint(1);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      const HDC dc = BeginPaint(hwnd, &ps);
      const RECT& r = ps.rcPaint;
      BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, self->back_buffer_, r.left, r.top, SRCCOPY);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY: self->OnDestroy(); return 0;
    case WM_KILLFOCUS: self->OnKillFocus(); return 0;
    case WM_SHOWWINDOW: self->OnShowWindow(wParam, lParam); return 0;
    case WM_NCLBUTTONDOWN:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_KEYDOWN: self->OnKeyDown(wParam, lParam); return 0;
    case WM_KEYUP: self->OnKeyUp(wParam, lParam); return 0;
    case WM_COMMAND: self->OnCommand(hwnd, wParam, lParam); return 0;
    case WM_TIMER: self->OnTimer(wParam); return 0;
    case WM_MOUSEMOVE: self->OnMouseMove(x, y, wParam); return 0;
    case WM_LBUTTONDOWN: self->OnLButtonDown(x, y); return 0;
    case WM_LBUTTONUP: self->OnLButtonUp(x, y); return 0;
    case WM_LBUTTONDBLCLK: self->OnLButtonDblClk(x, y); return 0;
    case WM_MOUSEWHEEL: self->OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_MOUSEHOVER: self->OnMouseHover(x, y); return 0;
    case WM_MOUSELEAVE: self->OnMouseLeave(); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace trivo

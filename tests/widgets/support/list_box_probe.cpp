/*
 * Puts a list into a known open state and finds highlighted rows and dark text by the colours in a
 * capture of its client area.
 */
#include "support/list_box_probe.h"

#include <algorithm>

namespace trivo::widget_test::base {

using namespace platform;

std::vector<int> HighlightedRows(HWND list, int rows, int column_width) {
  const ClientImage image = CaptureClient(list);
  std::vector<int> out;
  for (int r = 0; r < rows; ++r) {
    // Samples the middle of the row, y = 35 for row 2. Rows below the captured area are left out.
    const int y = r * 14 + 7;
    if (y < image.height && image.at(column_width - 4, y) == kHighlightRgb) out.push_back(r);
  }
  return out;
}

void OpenList(KVListBox& list) {
  ShowWindow(list.window(), SW_SHOW);
  SetWindowPos(list.window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetFocus(list.window());
  list.set_highlighted_row(-1);
  list.Paint(1);
}

RECT InkBounds(const ClientImage& image) {
  // Starts inside out, so it stays empty if nothing is dark. A single dark pixel at (3, 5) gives
  // 3, 5, 4, 6.
  RECT box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.at(x, y);
      if (((p >> 16) & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && (p & 0xFF) < 0x80) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    }
  return box;
}

}  // namespace trivo::widget_test::base

// Reading a grid or list from its composed pixels: which rows show the
// highlight, where text ink lies; and opening a list as its owner does.
#pragma once

#include <vector>

#include "support/base_widget_harness.h"
#include "widgets/list_box.h"

namespace trivo::widget_test::base {

constexpr std::uint32_t kHighlightRgb = 0x96B4FF;  // red 150, green 180, blue 255
constexpr std::uint32_t kWhiteRgb = 0xFFFFFF;

// Rows (14 pixels each) whose sample point near the right edge of column 0
// shows the highlight colour.
std::vector<int> HighlightedRows(platform::HWND list, int rows, int column_width);

// Show, bring to the top, focus, nothing highlighted, paint.
void OpenList(KVListBox& list);

// Bounding box of dark pixels (each channel below 0x80) in the image; empty
// (right <= left) when there are none.
platform::RECT InkBounds(const ClientImage& image);

}  // namespace trivo::widget_test::base

// Test strips for the buttons: frames 10 pixels wide and 8 high, each frame
// one plain colour, so the composed picture tells which frame is shown.
#pragma once

#include <cstdint>

#include "support/drawing_fixtures.h"

namespace trivo::widget_test {

constexpr int kFrameWidth = 10;
constexpr int kFrameHeight = 8;

// Bitmap ids of the strips AddButtonStrips puts into a module.
constexpr platform::WORD kTwoFrameStrip = 201;   // 20 x 8
constexpr platform::WORD kOneFrameStrip = 202;   // 10 x 8
constexpr platform::WORD kFourFrameStrip = 203;  // 40 x 8
constexpr platform::WORD kOddWidthStrip = 204;   // 31 x 8: three frames of 10, one column left over
constexpr platform::WORD kMissingStrip = 299;    // not in the module

// 0x00RRGGBB of frame `index` (0..3) as it shows on screen.
std::uint32_t FrameColour(int index);

void AddButtonStrips(TestModule& module);

}  // namespace trivo::widget_test

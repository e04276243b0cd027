// Test bitmaps for the window-base and indicator tests, each pixel a colour
// of its own position so that a shifted or misplaced copy shows.
#pragma once

#include <cstdint>

#include "support/drawing_fixtures.h"

namespace trivo::widget_test::base {

constexpr platform::WORD kEditorBackground = 101;  // 513 x 365
constexpr platform::WORD kIndicatorStrip = 121;    // 65 x 10, five frames of 13 x 10
constexpr platform::WORD kSmallBackground = 150;   // 30 x 20
constexpr platform::WORD kMissingBitmap = 199;     // not in the module

constexpr int kEditorWidth = 513, kEditorHeight = 365;
constexpr int kStripWidth = 65, kStripHeight = 10, kFrameWidth = 13;
constexpr int kSmallWidth = 30, kSmallHeight = 20;

platform::ARGB EditorBackgroundPixel(int x, int y);
platform::ARGB StripPixel(int x, int y);
platform::ARGB SmallBackgroundPixel(int x, int y);

// 0x00RRGGBB of pixel (x, y) of frame `frame` of the strip.
std::uint32_t FramePixel(int frame, int x, int y);

// Adds the three bitmaps to the module (not registered yet).
void AddBaseArt(TestModule& module);

}  // namespace trivo::widget_test::base

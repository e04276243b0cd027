/*
 * Fills button strips with one plain colour per frame, taken from the same table that FrameColour
 * gives tests to compare with.
 */
#include "support/button_art.h"

namespace trivo::widget_test {

using namespace platform;

namespace {

constexpr std::uint32_t kColours[4] = {0x2050C0, 0xE04020, 0x30B040, 0xC0C020};

ARGB StripPixel(int x, int) {
  const int frame = x / kFrameWidth;
  // Column 30 of the 31-pixel strip already takes the fourth colour, so a leftover column drawn by
  // mistake shows up.
  return 0xFF000000u | kColours[frame > 3 ? 3 : frame];
}

}  // namespace

std::uint32_t FrameColour(int index) { return kColours[index]; }

void AddButtonStrips(TestModule& module) {
  module.AddBitmap(kTwoFrameStrip, DibBytes(2 * kFrameWidth, kFrameHeight, StripPixel));
  module.AddBitmap(kOneFrameStrip, DibBytes(kFrameWidth, kFrameHeight, StripPixel));
  module.AddBitmap(kFourFrameStrip, DibBytes(4 * kFrameWidth, kFrameHeight, StripPixel));
  module.AddBitmap(kOddWidthStrip, DibBytes(3 * kFrameWidth + 1, kFrameHeight, StripPixel));
}

}  // namespace trivo::widget_test

/*
 * Computes test bitmaps from the position of each pixel and puts them into a test module as DIB
 * bytes. The same functions give tests their expected colours, so the artwork and the checks
 * cannot drift apart.
 */
#include "support/base_widget_art.h"

namespace trivo::widget_test::base {

using namespace platform;

namespace {
ARGB Opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }
}  // namespace

ARGB EditorBackgroundPixel(int x, int y) {
  const std::uint32_t ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
  // The blue part tells apart positions whose low bytes repeat: (44, 4) has blue 0x40, while (300,
  // 260) has the same red and green but blue 0xA0.
  return Opaque(ux & 0xFF, uy & 0xFF, 0x40 + 0x40 * (ux >> 8) + 0x20 * (uy >> 8));
}

ARGB StripPixel(int x, int y) {
  const std::uint32_t frame = static_cast<std::uint32_t>(x / kFrameWidth);
  const std::uint32_t fx = static_cast<std::uint32_t>(x % kFrameWidth);
  return Opaque(10 + 40 * frame, 15 * fx, 5 + 20 * static_cast<std::uint32_t>(y));
}

ARGB SmallBackgroundPixel(int x, int y) {
  return Opaque(200, 8 * static_cast<std::uint32_t>(x), 10 * static_cast<std::uint32_t>(y));
}

std::uint32_t FramePixel(int frame, int x, int y) { return StripPixel(frame * kFrameWidth + x, y) & 0xFFFFFF; }

void AddBaseArt(TestModule& module) {
  module.AddBitmap(kEditorBackground, DibBytes(kEditorWidth, kEditorHeight, EditorBackgroundPixel));
  module.AddBitmap(kIndicatorStrip, DibBytes(kStripWidth, kStripHeight, StripPixel));
  module.AddBitmap(kSmallBackground, DibBytes(kSmallWidth, kSmallHeight, SmallBackgroundPixel));
}

}  // namespace trivo::widget_test::base

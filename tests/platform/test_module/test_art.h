// The pixels of the images drawn for the resource tests: the art tool writes
// them into PNG, BMP and icon files at build time, and the tests check that
// decoding gives them back. Colours are ARGB, not premultiplied.
#pragma once

#include <cstdint>

namespace trivo::test_art {

constexpr int kPatternWidth = 4;
constexpr int kPatternHeight = 3;
constexpr std::uint32_t kPattern[kPatternHeight][kPatternWidth] = {
    {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF},
    {0x00000000, 0x80FF8000, 0xFF000000, 0xFF808080},
    {0xFF102030, 0xFF405060, 0xC0FFFFFF, 0xFF0A0B0C},
};

// Three frames of 10 x 10 side by side, each of one colour.
constexpr int kFrameSide = 10;
constexpr int kFrameCount = 3;
constexpr std::uint32_t kFrameColours[kFrameCount] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

// An image without alpha (written as an RGB PNG).
constexpr int kOpaqueSide = 2;
constexpr std::uint32_t kOpaqueColour = 0xFF336699;

// Bitmaps (24-bit bottom-up and 32-bit top-down) of these opaque pixels; the
// odd width makes the 24-bit rows padded.
constexpr int kBitmapWidth = 3;
constexpr int kBitmapHeight = 2;
constexpr std::uint32_t kBitmap[kBitmapHeight][kBitmapWidth] = {
    {0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
    {0xFF112233, 0xFF445566, 0xFF778899},
};

// Icons: group 5 holds 16 x 16 and 32 x 32 images, group 6 16 x 16 and 48 x 48,
// group 7 one 8 x 8 bitmap image whose mask makes its left half transparent.
constexpr std::uint32_t kIcon16Colour = 0xFF0000FF;
constexpr std::uint32_t kIcon32Colour = 0xFF00FF00;
constexpr std::uint32_t kIcon48Colour = 0xFFFF0000;
constexpr int kMaskedIconSide = 8;
constexpr std::uint32_t kMaskedIconColour = 0xFFFF00FF;

constexpr const char kGreeting[] = "hello from the test module";

}  // namespace trivo::test_art

// What the host's editor tests and the fake editor effect agree on: a
// captioned editor window of a 513 x 365 client area filled with one colour,
// owned by the host's window; two buttons at the title-bar places of the
// real editor that run a load or save in the modal dialog frame; a timer of
// id 1 every 120 ms while started, each tick widening a white bar.
#pragma once

#include <cstdint>

namespace fake_editor {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 365;
constexpr int kButtonWidth = 24;
constexpr int kButtonHeight = 16;
// The editor's background and its buttons' colour, as 0xRRGGBB.
constexpr std::uint32_t kBackgroundRgb = 0x143C64;
constexpr std::uint32_t kButtonRgb = 0xC8A000;
// The tick bar: one pixel wider per tick, from x 0 in this row band.
constexpr int kTickBarTop = 100;
constexpr int kTickBarBottom = 110;
constexpr std::uint32_t kTickBarRgb = 0xFFFFFF;
constexpr unsigned kTickMs = 120;

// The one parameter: a real "Gain [dB]", -12..12.
constexpr std::int32_t kGain = 3;
// Its setup file: 528,768 bytes, "TRIVO", zeros to offset 40, the gain as a
// little-endian double at offset 40, zeros after.
constexpr int kGainOffset = 40;
constexpr int kFileBytes = 528768;

}  // namespace fake_editor

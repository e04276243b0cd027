// Colours and type of the skin: a dark studio panel with thin light frames,
// one amber accent for switched-on states, red for the cutting switches and
// the four band colours of the response curves for everything per band.
#pragma once

#include <cstdint>

namespace trivo::skins {

struct Rgb {
  double r, g, b;
};

constexpr Rgb Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

namespace palette {
constexpr Rgb kBase = Hex(0x1B1E21);  // editor ground between the panels
constexpr Rgb kTitleBar = Hex(0x121416);
constexpr Rgb kFace = Hex(0x272B30);      // band strips and the bottom panel
constexpr Rgb kFaceEdge = Hex(0x3E454C);  // thin frame around a panel
constexpr Rgb kFaceHighlight = Hex(0x4C545C);
constexpr Rgb kWell = Hex(0x0D0F11);  // read-out fields
constexpr Rgb kWellEdge = Hex(0x3A4148);
constexpr Rgb kLabel = Hex(0xB9C1C8);     // printed labels
constexpr Rgb kLabelDim = Hex(0x7E8890);  // scale numbers
constexpr Rgb kTick = Hex(0x5E676F);
constexpr Rgb kButtonTop = Hex(0x3D4349);
constexpr Rgb kButtonBottom = Hex(0x2D3237);
constexpr Rgb kButtonEdge = Hex(0x15181A);
constexpr Rgb kButtonText = Hex(0xA7B0B8);
constexpr Rgb kAccent = Hex(0xF2A33A);  // amber: switched on
constexpr Rgb kAlert = Hex(0xE8553E);   // red: bypass and mute on
constexpr Rgb kScreen = Hex(0xD3D8DB);  // the response graph's plot
constexpr Rgb kScreenGrid = Hex(0xB3BBC1);
constexpr Rgb kScreenGridMajor = Hex(0x8F9AA2);
constexpr Rgb kScreenZero = Hex(0x66727B);
constexpr Rgb kDisplayFace = Hex(0x15171A);

// The light band colours of the response curves' fills, band 1 to 4.
constexpr Rgb kBand[4] = {Hex(0xE16F6F), Hex(0xE1BC6F), Hex(0xBAE16F), Hex(0x6FE172)};
}  // namespace palette

// Font families resolved through fontconfig; condensed bold keeps small
// labels readable at six or seven pixels.
constexpr const char* kLabelFont = "DejaVu Sans Condensed";
constexpr const char* kTitleFont = "DejaVu Sans";

}  // namespace trivo::skins

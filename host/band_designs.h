// What a setup file tells of the running bands: each band's section taps as
// it runs them, and the settings that act after its filter (gain, master
// gain, polarity, delay, on/off, mute all) and bypass. Offsets are those of
// the setup file format (528,768 bytes, little-endian):
//   44 bypass; channel records at 812 (left) and 264,788 (right):
//   +0 muteAll, +8 masterGainDb, band b at +40 + 65,984 b:
//   +16 gainDb, +32 invertPhase, +40 delaySamples, +64 design (4 sections of
//   ten doubles b0..b4 a0..a4, then the section count at +384), +65,972 active.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace trivo {

struct BandDesign {
  int channel = 0;  // 0 left, 1 right
  int band = 1;     // 1..4
  std::int32_t sectionCount = 0;
  std::array<std::array<double, 10>, 4> taps{};  // b0..b4, a0..a4 per section
  double gainDb = 0;
  double masterGainDb = 0;
  bool inverted = false;
  std::int32_t delaySamples = 0;
  bool active = true;
  bool channelMuted = false;
};

struct SetupDesigns {
  bool bypass = false;
  std::vector<BandDesign> bands;  // pin order: left 1..4, right 1..4
};

// Reads the designs from the bytes of a whole setup file. False with the
// reason when the bytes are no setup file.
bool ReadSetupDesigns(const std::vector<std::uint8_t>& bytes, SetupDesigns* designs,
                      std::string* error);

}  // namespace trivo

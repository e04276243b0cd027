/*
 * Picks the band designs out of a setup file's bytes at fixed offsets. ReadSetupDesigns checks the
 * size and the leading mark before anything else, because the two read helpers do no bounds check
 * of their own, and then walks both channels and their four bands.
 */
#include "host/band_designs.h"

#include <cstring>

#include "host/setup_file_check.h"

namespace trivo {
namespace {

// Offsets nest: file, then channel, then band. The gain of the right channel's band 2 is at 264788
// + 40 + 65984 + 16 = 330828.
constexpr std::size_t kBypassAt = 44;
constexpr std::size_t kChannelAt[2] = {812, 264788};
constexpr std::size_t kMuteAllAt = 0, kMasterGainDbAt = 8, kBandsAt = 40, kBandBytes = 65984;
constexpr std::size_t kGainDbAt = 16, kInvertPhaseAt = 32, kDelaySamplesAt = 40;
constexpr std::size_t kDesignAt = 64, kSectionBytes = 80, kSectionCountAt = 64 + 320;
constexpr std::size_t kActiveAt = 65972;

std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not
  // overflow a signed int. Bytes 1, 2, 0, 0 give 513 on any machine.
  const std::uint32_t v = static_cast<std::uint32_t>(bytes[at]) |
                          static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                          static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                          static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint64_t v = 0;
  // Starts with the highest byte, as the file is little-endian; the bits are then copied into the
  // double, not converted.
  for (int k = 7; k >= 0; --k) v = v << 8 | bytes[at + static_cast<std::size_t>(k)];
  double d;
  std::memcpy(&d, &v, sizeof d);
  return d;
}

}  // namespace

bool ReadSetupDesigns(const std::vector<std::uint8_t>& bytes, SetupDesigns* designs,
                      std::string* error) {
  if (bytes.size() != kSetupFileBytes || std::memcmp(bytes.data(), "TRIVO", 5) != 0) {
    *error = "not a setup file (" + std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  designs->bypass = Int32At(bytes, kBypassAt) != 0;
  designs->bands.clear();
  for (int ch = 0; ch < 2; ++ch) {
    const std::size_t channel = kChannelAt[ch];
    for (int b = 0; b < 4; ++b) {
      const std::size_t band = channel + kBandsAt + kBandBytes * static_cast<std::size_t>(b);
      BandDesign d;
      d.channel = ch;
      d.band = b + 1;
      d.sectionCount = Int32At(bytes, band + kSectionCountAt);
      // Keeps the count within the four sections of taps. On this failure the bands read before
      // stay in the list.
      if (d.sectionCount < 0 || d.sectionCount > 4) {
        *error = "band " + std::to_string(b + 1) + " of the " + (ch == 0 ? "left" : "right") +
                 " channel holds " + std::to_string(d.sectionCount) + " sections (0..4)";
        return false;
      }
      for (std::size_t s = 0; s < 4; ++s) {
        for (std::size_t t = 0; t < 10; ++t) {
          d.taps[s][t] = DoubleAt(bytes, band + kDesignAt + kSectionBytes * s + 8 * t);
        }
      }
      d.gainDb = DoubleAt(bytes, band + kGainDbAt);
      // The master gain and the mute belong to the channel and are repeated in each of its bands.
      d.masterGainDb = DoubleAt(bytes, channel + kMasterGainDbAt);
      d.inverted = Int32At(bytes, band + kInvertPhaseAt) != 0;
      d.delaySamples = Int32At(bytes, band + kDelaySamplesAt);
      d.active = Int32At(bytes, band + kActiveAt) != 0;
      d.channelMuted = Int32At(bytes, channel + kMuteAllAt) != 0;
      designs->bands.push_back(d);
    }
  }
  return true;
}

}  // namespace trivo

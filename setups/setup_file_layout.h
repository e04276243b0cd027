// The setup file: a fixed image of 528,768 bytes, little-endian, with no
// version field and no checksum; the magic is its only check.
//
//        0  "TRIVO" (no terminator)     5  zeros up to 40
//       40  current channel, 0-based   44  bypass
//       48  display toggles FFT, fill, Bx, TOT, show (4 bytes each)
//       68  selected preset slot       72  presets A, B, C (240 bytes each)
//      792  delay unit of bands 1..4  808  fftFloorDb
//      812  left ChannelSettings  264,788  right ChannelSettings
//  528,764  linkChannels
//
// A ChannelSettings record is laid out as the instance holds it, run-time
// fields included; offsets below are from the start of the record.
#pragma once

#include <cstddef>

namespace trivo {
namespace setup_file {

constexpr std::size_t kFileBytes = 528768;
constexpr char kMagic[] = "TRIVO";
constexpr std::size_t kMagicLength = 5;
// The magic is read into an 8-byte zeroed buffer and compared as a string.
constexpr std::size_t kMagicReadLength = 8;
constexpr std::size_t kHeaderBytes = 40;

constexpr std::size_t kCurrentChannelAt = 40;
constexpr std::size_t kBypassAt = 44;
constexpr std::size_t kToggleFftAt = 48;
constexpr std::size_t kToggleFillAt = 52;
constexpr std::size_t kToggleBandCurvesAt = 56;
constexpr std::size_t kToggleTotalCurveAt = 60;
constexpr std::size_t kToggleShowAt = 64;
constexpr std::size_t kSelectedPresetAt = 68;
constexpr std::size_t kPresetsAt = 72;
constexpr std::size_t kPresetBytes = 240;
constexpr std::size_t kDelayUnitsAt = 792;
constexpr std::size_t kFftFloorAt = 808;
constexpr std::size_t kLeftChannelAt = 812;
constexpr std::size_t kRightChannelAt = 264788;
constexpr std::size_t kLinkChannelsAt = 528764;

// ChannelSettings (263,976 bytes).
constexpr std::size_t kChannelBytes = 263976;
constexpr std::size_t kMuteAllAt = 0;
constexpr std::size_t kMasterGainDbAt = 8;
constexpr std::size_t kMasterGainLinearAt = 16;  // derived, not read
constexpr std::size_t kCrossoverLockAt = 24;     // 3 x int32
constexpr std::size_t kBandsAt = 40;

// BandSettings (65,984 bytes), band b at kBandsAt + b * kBandBytes.
constexpr std::size_t kBandBytes = 65984;
constexpr std::size_t kLowFreqAt = 0;
constexpr std::size_t kHighFreqAt = 8;
constexpr std::size_t kGainDbAt = 16;
constexpr std::size_t kGainLinearAt = 24;  // derived, not read
constexpr std::size_t kInvertPhaseAt = 32;
constexpr std::size_t kBandLockAt = 36;
constexpr std::size_t kDelaySamplesAt = 40;
constexpr std::size_t kDelayLineRefAt = 44;  // run-time, not read
constexpr std::size_t kFilterKindAt = 48;
constexpr std::size_t kPrototypeAt = 52;
constexpr std::size_t kMarkerLevelDbAt = 56;  // derived, not read
constexpr std::size_t kDesignAt = 64;         // designed filter, 360 bytes, not read
constexpr std::size_t kDesignBytes = 360;
// Within the design: the taps of its 4 sections (b0..b4, a0..a4, 80 bytes
// each) and the count of sections that run, as the band runs them when the
// file is written, for readers outside the effect; the references after it
// stay zero.
constexpr std::size_t kDesignTapsAt = 0;
constexpr std::size_t kDesignSectionBytes = 80;
constexpr std::size_t kDesignSectionCountAt = 320;
constexpr std::size_t kSlopeOrderAt = 424;
constexpr std::size_t kOutputBlockRefAt = 428;       // run-time, not read
constexpr std::size_t kSpectrumHistoryAt = 432;      // 8192 doubles, not read
constexpr std::size_t kRedesignRequestedAt = 65968;  // run-time, not read
constexpr std::size_t kActiveAt = 65972;
constexpr std::size_t kCrossfadePendingAt = 65976;  // run-time, not read

static_assert(kHeaderBytes == kMagicLength + 35, "header: magic and 35 zero bytes");
static_assert(kPresetsAt + 3 * kPresetBytes == kDelayUnitsAt, "presets end at the delay units");
static_assert(kBandsAt + 4 * kBandBytes == kChannelBytes, "four bands fill a channel record");
static_assert(kLeftChannelAt + kChannelBytes == kRightChannelAt, "right follows left");
static_assert(kRightChannelAt + kChannelBytes == kLinkChannelsAt, "link follows right");
static_assert(kLinkChannelsAt + 4 == kFileBytes, "link is the last field");
static_assert(kDesignAt + kDesignBytes == kSlopeOrderAt, "slope order follows the design");
static_assert(kSpectrumHistoryAt + 8192 * 8 == kRedesignRequestedAt, "history of 8192 doubles");
static_assert(kCrossfadePendingAt + 8 == kBandBytes, "4 unused bytes end a band record");

constexpr std::size_t ChannelAt(int channel) {
  return channel == 0 ? kLeftChannelAt : kRightChannelAt;
}
constexpr std::size_t BandAt(int band) {
  return kBandsAt + static_cast<std::size_t>(band) * kBandBytes;
}

}  // namespace setup_file
}  // namespace trivo

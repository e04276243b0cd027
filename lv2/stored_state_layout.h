// Where the band and channel settings lie in the effect's stored state (the
// 1224 bytes of 96 items, little-endian): after the display's five toggles,
// the selected preset, the three 240-byte presets and the four delay-unit
// choices come the two channels, each four bands then the channel's own
// values.
#pragma once

#include <cstddef>

namespace trivo::lv2 {

constexpr std::size_t kStoredStateBytes = 1224;
constexpr std::size_t kStoredChannelsOffset = 5 * 4 + 4 + 3 * 240 + 16;  // 760

// One band: lowFreq, highFreq, gainDb (doubles), then invertPhase, bandLock,
// delaySamples, filterKind, prototype, slopeOrder, active (ints).
constexpr std::size_t kOffsetBandLowFreq = 0;
constexpr std::size_t kOffsetBandHighFreq = 8;
constexpr std::size_t kOffsetBandGainDb = 16;
constexpr std::size_t kOffsetBandInvertPhase = 24;
constexpr std::size_t kOffsetBandLock = 28;
constexpr std::size_t kOffsetBandDelay = 32;
constexpr std::size_t kOffsetBandKind = 36;
constexpr std::size_t kOffsetBandPrototype = 40;
constexpr std::size_t kOffsetBandSlope = 44;
constexpr std::size_t kOffsetBandActive = 48;
constexpr std::size_t kStoredBandBytes = 52;

// After the four bands: masterGainDb (double), muteAll, crossoverLock[3].
constexpr std::size_t kOffsetMasterGain = 4 * kStoredBandBytes;
constexpr std::size_t kOffsetMuteAll = kOffsetMasterGain + 8;
constexpr std::size_t kOffsetLocks = kOffsetMuteAll + 4;
constexpr std::size_t kStoredChannelBytes = kOffsetLocks + 12;  // 232

static_assert(kStoredChannelsOffset + 2 * kStoredChannelBytes == kStoredStateBytes);

}  // namespace trivo::lv2

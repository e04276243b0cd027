// The effect's parameter indices that the LV2 wrapper drives: the host
// interface's fixed numbers. Band and channel parameters address the current
// channel (4) and band (7).
#pragma once

#include <cstdint>

namespace trivo::lv2 {

enum EffectParameter : std::int32_t {
  kBypass = 1,
  kMute = 2,
  kLinkChannels = 3,
  kCurrentChannel = 4,
  kMasterGain = 5,
  kMuteAll = 6,
  kCurrentBand = 7,
  kBandGain = 8,
  kLowFrequency = 9,
  kHighFrequency = 10,
  kPrototype = 11,
  kFilterKind = 12,
  kSlope = 13,
  kInvertPhase = 14,
  kDelay = 15,
  kBandLock = 17,  // settable and readable, never announced
  kBandActive = 19,
  kCrossoverLocks = 20,  // three ints: locks 1-2, 2-3, 3-4 of the current channel
};

constexpr int kChannels = 2;
constexpr int kBands = 4;
constexpr int kCrossoverLockCount = 3;

}  // namespace trivo::lv2

// The setting fields of one channel, as a channel copy, a preset recall or a
// stored channel record hands them to the setters. Taken whole before any
// field is applied, because the setters' lock and link rules may change the
// source while it is being applied.
#pragma once

#include <cstdint>

#include "engine/settings.h"

namespace trivo {

struct ChannelImage {
  struct Band {
    double lowFreq;
    double highFreq;
    double gainDb;
    std::int32_t invertPhase;
    std::int32_t bandLock;
    std::int32_t delaySamples;
    std::int32_t filterKind;
    std::int32_t prototype;
    std::int32_t slopeOrder;
    std::int32_t active;
  };
  std::int32_t muteAll;
  double masterGainDb;
  std::int32_t crossoverLock[kLockCount];
  Band bands[kBandCount];
};

ChannelImage ImageOfChannel(const ChannelSettings& channel);
ChannelImage ImageOfPreset(const PresetRecord& preset);
// The preset slot as written by a store: stored flag 1 and the image's fields.
PresetRecord PresetOfImage(const ChannelImage& image);

}  // namespace trivo

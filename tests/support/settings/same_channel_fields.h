// Field-by-field checks that one channel's settings equal another's, for
// the settings an instance holds (ChannelSettings, BandSettings) and the
// images the whole-channel applies take (ChannelImage) alike: they share the
// field names, so a test compares what it applied with what it got.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/settings.h"

namespace trivo_test {

template <typename Want, typename Got>
void ExpectSameBandFields(const Want& want, const Got& got) {
  EXPECT_EQ(got.lowFreq, want.lowFreq);
  EXPECT_EQ(got.highFreq, want.highFreq);
  EXPECT_EQ(got.gainDb, want.gainDb);
  EXPECT_EQ(got.invertPhase, want.invertPhase);
  EXPECT_EQ(got.bandLock, want.bandLock);
  EXPECT_EQ(got.delaySamples, want.delaySamples);
  EXPECT_EQ(got.filterKind, want.filterKind);
  EXPECT_EQ(got.prototype, want.prototype);
  EXPECT_EQ(got.slopeOrder, want.slopeOrder);
  EXPECT_EQ(got.active, want.active);
}

// Mute all, master gain, the crossover locks and every band's fields.
template <typename Want, typename Got>
void ExpectSameChannelFields(const Want& want, const Got& got) {
  EXPECT_EQ(got.muteAll, want.muteAll);
  EXPECT_EQ(got.masterGainDb, want.masterGainDb);
  for (int k = 0; k < trivo::kLockCount; ++k)
    EXPECT_EQ(got.crossoverLock[k], want.crossoverLock[k]) << "lock " << k + 1;
  for (int b = 0; b < trivo::kBandCount; ++b) {
    SCOPED_TRACE("band " + std::to_string(b + 1));
    ExpectSameBandFields(want.bands[b], got.bands[b]);
  }
}

}  // namespace trivo_test

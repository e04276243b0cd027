/*
 * Brings a rig's crossover to a fixed state with different values per channel, and compares the
 * settings of two instances. ApplyDistinctSettings feeds one band table per channel through
 * ApplyChannel and stores presets between those steps, so the order of its statements decides what
 * each preset holds. The comparison goes field by field, except for the presets, which are
 * compared in encoded form.
 */
#include "support/distinct_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "setups/preset_record_io.h"
#include "tests/support/settings/same_channel_fields.h"

namespace setups_test {
namespace {

struct BandValues {
  int active, prototype, slope, kind;
  double low, high, gain;
  int invert, bandLock, delay;
};

// Per channel, bands 1..4. Each low edge lies below the default high edge of
// its band, so that applying low before high keeps it.
constexpr BandValues kLeft[4] = {
    {1, 1, 3, 2, 12.5, 250.25, -4.5, 1, 1, 120},
    {1, 2, 3, 3, 250.25, 2500, 2.5, 0, 0, 0},
    {1, 0, 8, 3, 2500, 8000, -1.0, 1, 0, 4800},
    {0, 1, 6, 1, 8000, 21000, 6.0, 0, 1, 33},
};
// The delay 65536 is 2^16, one more than 16 bits can hold, so a path that kept only the low 16
// bits would turn it into 0.
constexpr BandValues kRight[4] = {
    {1, 0, 2, 2, 30, 320, 3.0, 0, 0, 65536},
    {1, 1, 1, 3, 320, 2800, -18.0, 1, 1, 7},
    {1, 2, 4, 1, 6000, 12000, 18.0, 0, 0, 1},
    {0, 2, 2, 4, 14000, 21500, -7.25, 1, 0, 0},
};

void ApplyChannel(trivo::Crossover& c, int ch, const BandValues (&bands)[4], int muteAll,
                  double master, const int (&locks)[3]) {
  c.SetMuteAll(ch, muteAll, trivo::kAlone);
  c.SetMasterGain(ch, master, trivo::kAlone);
  for (int b = 0; b < 4; ++b) {
    const BandValues& v = bands[b];
    c.SetPrototype(ch, b, v.prototype, trivo::kAlone);
    c.SetSlopeOrder(ch, b, v.slope, trivo::kAlone);
    c.SetFilterKind(ch, b, v.kind, trivo::kAlone);
    c.SetLowFrequency(ch, b, v.low, trivo::kAlone);
    c.SetHighFrequency(ch, b, v.high, trivo::kAlone);
    c.SetBandGain(ch, b, v.gain, trivo::kAlone);
    c.SetInvertPhase(ch, b, v.invert, trivo::kAlone);
    c.SetBandLock(ch, b, v.bandLock, trivo::kAlone);
    c.SetDelay(ch, b, v.delay, trivo::kAlone);
  }
  // Lock numbers start at 1 but the array at 0: {1, 1, 0} switches locks 1 and 2 on and lock 3
  // off.
  for (int k = 1; k <= 3; ++k) c.SetCrossoverLock(ch, k, locks[k - 1], trivo::kAlone);
  // Switching a band off last releases its locks, as loading will.
  for (int b = 0; b < 4; ++b) c.SetBandActive(ch, b, bands[b].active, trivo::kAlone);
}

}  // namespace

void ApplyDistinctSettings(SetupRig& rig, int linkChannels) {
  trivo::Crossover& c = rig.crossover();
  // Must come before ApplyChannel, or the slot would hold the new left values instead of those the
  // rig came with.
  c.StorePreset(1, 0);  // B: the left channel's defaults
  ApplyChannel(c, 0, kLeft, 1, -3.5, {1, 1, 0});
  ApplyChannel(c, 1, kRight, 0, 9.5, {1, 0, 0});
  c.StorePreset(0, 0);
  c.StorePreset(2, 1);
  // Counts channels from 1, unlike the channel arguments above, which count from 0.
  c.SetCurrentChannel(2);
  c.SetBypass(1);
  c.SetFftFloor(-137);
  // The link is set only once both channels have received their own values.
  c.SetLinkChannels(linkChannels);
  // Assigned directly rather than through SetToggles, so no "toggles" event enters the log.
  rig.display.toggles = {1, 0, 1, 0, 1};
  rig.editorUi.selectedPreset = 2;
  rig.editorUi.delayInMs[0] = 1;
  rig.editorUi.delayInMs[1] = 0;
  rig.editorUi.delayInMs[2] = 1;
  rig.editorUi.delayInMs[3] = 1;
}

void ExpectSameAppliedSettings(const trivo::CrossoverSettings& expected,
                               const trivo::CrossoverSettings& actual) {
  EXPECT_EQ(expected.bypass, actual.bypass);
  EXPECT_EQ(expected.linkChannels, actual.linkChannels);
  EXPECT_EQ(expected.currentChannel, actual.currentChannel);
  EXPECT_EQ(expected.fftFloorDb, actual.fftFloorDb);
  for (int ch = 0; ch < trivo::kChannelCount; ++ch) {
    SCOPED_TRACE("channel " + std::to_string(ch));
    trivo_test::ExpectSameChannelFields(expected.channels[ch], actual.channels[ch]);
  }
  for (int p = 0; p < trivo::kPresetCount; ++p) {
    SCOPED_TRACE("preset " + std::to_string(p));
    std::uint8_t e[trivo::kPresetRecordBytes];
    std::uint8_t a[trivo::kPresetRecordBytes];
    // Encoding must fill both arrays completely: they start uninitialised and memcmp reads every
    // byte.
    trivo::EncodePresetRecord(expected.presets[p], e);
    trivo::EncodePresetRecord(actual.presets[p], a);
    EXPECT_EQ(0, std::memcmp(e, a, sizeof e));
  }
}

}  // namespace setups_test

/*
 * Saves the effect's settings into the host's in-memory stream and loads them back from whole,
 * damaged and shortened streams. The usual path is Configure, SaveState, ChangeEverything and
 * LoadState, followed by a comparison with what was set before. The host keeps the bytes, the read
 * position and the sizes of the items written and asked for. These carry over from one save or
 * load to the next, so a test rewinds or clears them itself where it needs a fresh start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "setups/little_endian.h"
#include "setups/preset_record_io.h"
#include "support/loaded_effect.h"

namespace shell_test {
namespace {

// The setting fields of one channel that the state carries, in stream order.
std::vector<double> StoredFields(const trivo::ChannelSettings& c) {
  std::vector<double> out;
  for (const trivo::BandSettings& b : c.bands) {
    out.insert(out.end(), {b.lowFreq, b.highFreq, b.gainDb, double(b.invertPhase),
                           double(b.bandLock), double(b.delaySamples), double(b.filterKind),
                           double(b.prototype), double(b.slopeOrder), double(b.active)});
  }
  out.insert(out.end(), {c.masterGainDb, double(c.muteAll), double(c.crossoverLock[0]),
                         double(c.crossoverLock[1]), double(c.crossoverLock[2])});
  return out;
}

// Expected item sizes: header, then each channel.
std::vector<std::int32_t> ExpectedItemSizes() {
  // The header has 10 items in 6 * 4 + 3 * 240 + 16 = 760 bytes. A channel has 4 * 10 + 3 = 43
  // items in 4 * 52 + 24 = 232 bytes. That makes 10 + 2 * 43 = 96 items and 760 + 2 * 232 = 1224
  // bytes.
  std::vector<std::int32_t> sizes = {4, 4, 4, 4, 4, 4, 240, 240, 240, 16};
  for (int ch = 0; ch < 2; ++ch) {
    for (int b = 0; b < 4; ++b) sizes.insert(sizes.end(), {8, 8, 8, 4, 4, 4, 4, 4, 4, 4});
    sizes.insert(sizes.end(), {8, 4, 12});
  }
  return sizes;
}

class StoredState : public LoadedEffect {
 protected:
  trivo::Crossover& x() { return effect->crossover(); }

  // Two different channels, link off, and the user-interface records set.
  void Configure() {
    x().SetMasterGain(0, -3.5, trivo::kAlone);
    // Comes before the slope, since order 3 is offered for prototypes 1 and 2 but not for 0. Band
    // 3 below follows the same order.
    x().SetPrototype(0, 0, 1, trivo::kAlone);
    x().SetSlopeOrder(0, 0, 3, trivo::kAlone);
    x().SetHighFrequency(0, 0, 350, trivo::kAlone);
    x().SetBandGain(0, 0, -2, trivo::kAlone);
    x().SetInvertPhase(0, 0, 1, trivo::kAlone);
    x().SetDelay(0, 0, 12, trivo::kAlone);
    x().SetLowFrequency(0, 1, 700, trivo::kAlone);
    x().SetHighFrequency(0, 1, 2500, trivo::kAlone);
    x().SetSlopeOrder(0, 1, 8, trivo::kAlone);
    x().SetBandLock(0, 1, 1, trivo::kAlone);
    x().SetBandGain(0, 1, 1.5, trivo::kAlone);
    // Set after band 2's high edge, so that band 3's low edge is drawn to the same 2500 Hz; the
    // layout test relies on it. Lock 1 of the right channel does this at 500 Hz.
    x().SetCrossoverLock(0, 2, 1, trivo::kAlone);
    x().SetPrototype(0, 2, 2, trivo::kAlone);
    x().SetSlopeOrder(0, 2, 3, trivo::kAlone);
    x().SetLowFrequency(0, 3, 12000, trivo::kAlone);
    x().SetBandActive(0, 3, 0, trivo::kAlone);
    x().SetBandGain(0, 3, 3, trivo::kAlone);

    x().SetMasterGain(1, 2, trivo::kAlone);
    x().SetMuteAll(1, 1, trivo::kAlone);
    x().SetHighFrequency(1, 0, 500, trivo::kAlone);
    x().SetCrossoverLock(1, 1, 1, trivo::kAlone);
    x().SetHighFrequency(1, 1, 4000, trivo::kAlone);
    x().SetBandGain(1, 1, -1, trivo::kAlone);
    x().SetDelay(1, 2, 300, trivo::kAlone);
    x().SetLowFrequency(1, 3, 14000, trivo::kAlone);
    x().SetPrototype(1, 3, 1, trivo::kAlone);
    x().SetSlopeOrder(1, 3, 6, trivo::kAlone);

    // Left goes to preset 1 and right to preset 2. Preset 0 stays empty, so both stored and
    // unstored records pass through the stream.
    x().StorePreset(1, 0);
    x().StorePreset(2, 1);
    effect->SetDisplayToggles(trivo::DisplayToggles{1, 0, 1, 1, 0});
    effect->editorUiState() = trivo::EditorUiState{2, {1, 0, 0, 1}};
  }

  // Moves every stored field away from what Configure set.
  void ChangeEverything() {
    for (int ch = 0; ch < 2; ++ch) {
      // Locks go first; one still on would tie the edges of neighbouring bands together while they
      // are moved.
      for (int lock = 1; lock <= 3; ++lock) x().SetCrossoverLock(ch, lock, 0, trivo::kAlone);
      x().SetMasterGain(ch, 0.5, trivo::kAlone);
      x().SetMuteAll(ch, 0, trivo::kAlone);
      // Works from the top band down, high edge before low, so each edge moves up by a tenth into
      // room already left by the one above it.
      for (int b = 3; b >= 0; --b) {
        const trivo::BandSettings& s = band(ch, b);
        x().SetHighFrequency(ch, b, s.highFreq * 1.1, trivo::kAlone);
        x().SetLowFrequency(ch, b, s.lowFreq * 1.1, trivo::kAlone);
        x().SetBandGain(ch, b, s.gainDb + 1, trivo::kAlone);
        x().SetInvertPhase(ch, b, 1 - s.invertPhase, trivo::kAlone);
        x().SetBandLock(ch, b, 1 - s.bandLock, trivo::kAlone);
        x().SetDelay(ch, b, s.delaySamples + 5, trivo::kAlone);
        x().SetBandActive(ch, b, 1, trivo::kAlone);
        x().SetPrototype(ch, b, 1, trivo::kAlone);
        x().SetSlopeOrder(ch, b, 2, trivo::kAlone);
      }
    }
    // Fills preset A, which Configure left empty, so a load has to bring back the unstored
    // condition too.
    x().StorePreset(0, 1);
    effect->SetDisplayToggles(trivo::DisplayToggles{0, 1, 0, 0, 1});
    effect->editorUiState() = trivo::EditorUiState{0, {0, 1, 1, 0}};
  }
};

TEST_F(StoredState, SaveWrites96ItemsOf1224BytesInTheirLayout) {
  Configure();
  host.state.clear();
  effect->SaveState();
  EXPECT_EQ(host.writeSizes, ExpectedItemSizes());
  ASSERT_EQ(host.state.size(), 1224u);
  EXPECT_EQ(host.writeSizes.size(), 96u);

  // The offsets follow from the item sizes: toggles at 0, preset selection at 20, the presets at
  // 24, 264 and 504, delay units at 744.
  const std::uint8_t* s = host.state.data();
  using trivo::LoadDouble;
  using trivo::LoadInt32;
  const std::int32_t toggles[5] = {1, 0, 1, 1, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LoadInt32(s + 4 * i), toggles[i]) << "toggle " << i;
  EXPECT_EQ(LoadInt32(s + 20), 2) << "selected preset";
  EXPECT_EQ(LoadInt32(s + 24), 0) << "preset A never stored";
  EXPECT_EQ(LoadInt32(s + 264), 1) << "preset B stored";
  EXPECT_EQ(LoadDouble(s + 264 + 8), -3.5) << "preset B: the left master gain";
  EXPECT_EQ(LoadDouble(s + 264 + 32 + 8), 700.0) << "preset B: band 2 low frequency";
  EXPECT_EQ(LoadInt32(s + 504), 1) << "preset C stored";
  EXPECT_EQ(LoadInt32(s + 504 + 4), 1) << "preset C: the right mute-all";
  const std::int32_t delayUnits[4] = {1, 0, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(LoadInt32(s + 744 + 4 * i), delayUnits[i]);

  // Left channel from 760, 52 bytes a band, then master, mute-all, locks.
  const std::uint8_t* left = s + 760;
  // Within a band the three doubles lie at 0, 8 and 16, then integers every 4 bytes from 24 to 48.
  // Band b starts at 52 * (b - 1), so band 3's low edge is at 104.
  EXPECT_EQ(LoadDouble(left + 8), 350.0) << "band 1 high";
  EXPECT_EQ(LoadDouble(left + 16), -2.0) << "band 1 gain";
  EXPECT_EQ(LoadInt32(left + 24), 1) << "band 1 invert";
  EXPECT_EQ(LoadInt32(left + 32), 12) << "band 1 delay";
  EXPECT_EQ(LoadInt32(left + 36), 2) << "band 1 kind";
  EXPECT_EQ(LoadInt32(left + 40), 1) << "band 1 prototype";
  EXPECT_EQ(LoadInt32(left + 44), 3) << "band 1 slope";
  EXPECT_EQ(LoadInt32(left + 52 + 28), 1) << "band 2 lock";
  EXPECT_EQ(LoadDouble(left + 104), 2500.0) << "band 3 low, met by lock 2";
  EXPECT_EQ(LoadInt32(left + 156 + 48), 0) << "band 4 inactive";
  EXPECT_EQ(LoadDouble(left + 208), -3.5);
  EXPECT_EQ(LoadInt32(left + 216), 0) << "mute-all";
  EXPECT_EQ(LoadInt32(left + 220), 0) << "lock 1";
  EXPECT_EQ(LoadInt32(left + 224), 1) << "lock 2";
  // The left channel's 232 bytes end here: 760 + 232 = 992.
  const std::uint8_t* right = s + 992;
  EXPECT_EQ(LoadDouble(right + 52), 500.0) << "band 2 low, met by lock 1";
  EXPECT_EQ(LoadInt32(right + 104 + 32), 300) << "band 3 delay";
  EXPECT_EQ(LoadDouble(right + 208), 2.0);
  EXPECT_EQ(LoadInt32(right + 216), 1) << "mute-all";
  EXPECT_EQ(LoadInt32(right + 220), 1) << "lock 1";
}

TEST_F(StoredState, LoadRestoresEverythingAndEachChannelItsOwnUnderLink) {
  Configure();
  const std::vector<double> left = StoredFields(settings().channels[0]);
  const std::vector<double> right = StoredFields(settings().channels[1]);
  // If the channels were equal, a load that copied left over right through the link would go
  // unnoticed.
  ASSERT_NE(left, right);
  std::vector<std::uint8_t> presets[3];
  for (int p = 0; p < 3; ++p) {
    presets[p].resize(trivo::kPresetRecordBytes);
    trivo::EncodePresetRecord(settings().presets[p], presets[p].data());
  }
  effect->SaveState();

  ChangeEverything();
  // On during the load, the case in which setting the left channel could spill over to the right.
  // The link is no item of the stream, so it has to be still on afterwards.
  x().SetLinkChannels(1);
  ASSERT_NE(StoredFields(settings().channels[0]), left);
  ASSERT_NE(StoredFields(settings().channels[1]), right);

  host.Clear();
  effect->LoadState();
  EXPECT_EQ(host.readSizes, ExpectedItemSizes());
  EXPECT_EQ(host.readPosition, 1224u);
  EXPECT_EQ(StoredFields(settings().channels[0]), left);
  EXPECT_EQ(StoredFields(settings().channels[1]), right) << "the right channel keeps its own";
  for (int p = 0; p < 3; ++p) {
    std::vector<std::uint8_t> bytes(trivo::kPresetRecordBytes);
    trivo::EncodePresetRecord(settings().presets[p], bytes.data());
    EXPECT_EQ(bytes, presets[p]) << "preset " << p;
  }
  EXPECT_EQ(settings().linkChannels, 1);
  const std::vector<std::int32_t> notices = host.Notices();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back(), 3) << "the link's return is told to the host";
  const trivo::DisplayToggles t = effect->displayToggles();
  EXPECT_EQ((std::vector<std::int32_t>{t.fft, t.fill, t.bandCurves, t.totalCurve, t.show}),
            (std::vector<std::int32_t>{1, 0, 1, 1, 0}));
  const trivo::EditorUiState& ui = effect->editorUiState();
  EXPECT_EQ(ui.selectedPreset, 2);
  EXPECT_EQ(std::vector<std::int32_t>(ui.delayInMs, ui.delayInMs + 4),
            (std::vector<std::int32_t>{1, 0, 0, 1}));
}

// Stored values outside their domain: an on/off choice other than 0 reads as
// on, a preset selection out of range keeps the present one, a frequency that
// is not finite keeps the present one, and a stream that ends early leaves
// every value as it was.
TEST_F(StoredState, DamagedStreamsLeaveEveryValueUsable) {
  effect->SaveState();
  const std::vector<std::uint8_t> good = host.state;
  // Chosen to differ from what the damaged items lead to: 1 is kept when 7 is refused, while the
  // zeros in the delay units and toggles must become 1.
  effect->editorUiState() = trivo::EditorUiState{1, {0, 0, 0, 0}};
  effect->SetDisplayToggles(trivo::DisplayToggles{0, 0, 0, 0, 0});

  std::vector<std::uint8_t> bad = good;
  trivo::StoreInt32(bad.data() + 4, 5);     // fill toggle
  trivo::StoreInt32(bad.data() + 20, 7);    // selected preset
  trivo::StoreInt32(bad.data() + 748, -1);  // band 2 delay unit
  // The left channel's first band: its low edge at 760 and its gain 16 bytes on. Both expected
  // values, 15 and 0, are the ones the instance already had.
  trivo::StoreDouble(bad.data() + 760, std::numeric_limits<double>::quiet_NaN());
  trivo::StoreDouble(bad.data() + 760 + 16, std::numeric_limits<double>::infinity());
  host.state = bad;
  host.readPosition = 0;
  effect->LoadState();
  EXPECT_EQ(effect->editorUiState().selectedPreset, 1);
  EXPECT_EQ(effect->editorUiState().delayInMs[1], 1);
  EXPECT_EQ(effect->displayToggles().fill, 1);
  EXPECT_EQ(band(0, 0).lowFreq, 15.0);
  EXPECT_EQ(band(0, 0).gainDb, 0.0);

  host.state.assign(100, 0);  // far too short
  host.readPosition = 0;
  effect->LoadState();
  for (int ch = 0; ch < 2; ++ch) {
    for (int b = 0; b < 4; ++b) {
      EXPECT_GE(band(ch, b).lowFreq, 5.0);
      EXPECT_LE(band(ch, b).highFreq, 22000.0);
      EXPECT_TRUE(std::isfinite(band(ch, b).gainDb));
    }
  }
  // readSizes was not cleared between the two loads, so it counts both.
  EXPECT_EQ(host.readSizes.size(), 2u * 96u) << "every item is still asked for";
}

// A stored state shorter than the 1224 bytes written (an empty stream, a
// truncated project, one byte short) changes nothing: what a save writes
// afterwards is byte for byte what it wrote before, no host notice is sent,
// and every item is still asked for. The whole state then loads.
TEST_F(StoredState, StateThatIsNotWholeChangesNothing) {
  Configure();
  host.state.clear();
  effect->SaveState();
  const std::vector<std::uint8_t> saved = host.state;
  ASSERT_EQ(saved.size(), 1224u);
  ChangeEverything();
  host.state.clear();
  effect->SaveState();
  // The reference for each short load below: what a save writes while the changed settings are in
  // force.
  const std::vector<std::uint8_t> changed = host.state;
  ASSERT_NE(changed, saved);

  // 100 ends inside the first preset, 760 is the whole header with no channel, 1000 ends 8 bytes
  // into the right channel and 1223 lacks the last byte of the locks.
  for (const std::size_t length : {0u, 1u, 100u, 760u, 1000u, 1223u}) {
    SCOPED_TRACE(length);
    host.Clear();
    host.readSizes.clear();
    host.readPosition = 0;
    host.state.assign(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(length));
    effect->LoadState();
    EXPECT_EQ(host.readSizes, ExpectedItemSizes());
    EXPECT_TRUE(host.Notices().empty());
    host.state.clear();
    // Saving again compares everything the stream carries in one step, including presets, toggles
    // and editor state. The state is cleared first so that it holds this save alone.
    effect->SaveState();
    EXPECT_EQ(host.state, changed);
  }

  host.readPosition = 0;
  // The same instance after six refused loads, so a refusal must leave nothing behind that blocks
  // a later load.
  host.state = saved;
  effect->LoadState();
  host.state.clear();
  effect->SaveState();
  EXPECT_EQ(host.state, saved) << "a whole state loads";
}

}  // namespace
}  // namespace shell_test

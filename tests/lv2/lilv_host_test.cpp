// The installed plug-in in a small lilv host: its ports as a host reads them,
// every control port set through its range and the stored state restored
// into a new instance, run lengths that vary (0 included) against fixed
// blocks, no allocation in run(), a host without a worker, and a sample
// rate given at instantiation.
#include <gtest/gtest.h>
#include <lv2/atom/atom.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "host/live_allocation_counter.h"
#include "host/test_signal.h"
#include "lv2/plugin_uris.h"
#include "lv2/port_layout.h"
#include "lv2/stored_state_layout.h"
#include "support/lilv_test_host.h"

namespace trivo::lv2::testing {
namespace {

// A stereo input and the eight outputs of a whole run, as floats.
struct Rendering {
  std::vector<float> left, right;
  std::array<std::vector<float>, 8> bands;
};

// Both channels come from one 48 kHz signal, with the right one at half level so that the two
// differ. The band buffers get their full size here because RenderInRuns hands out pointers into
// them. The signal must hold at least `frames` samples after the sweep, since nothing checks its
// end.
Rendering InputOf(std::size_t frames) {
  const StereoSignal signal = MakeTestSignal(48000);
  Rendering r;
  // The noise part, so that every band carries signal from the first sample.
  const std::size_t start = static_cast<std::size_t>(kSweepSeconds * 48000);
  for (std::size_t i = 0; i < frames; ++i) {
    r.left.push_back(static_cast<float>(signal.left[start + i]));
    r.right.push_back(static_cast<float>(0.5 * signal.right[start + i]));
  }
  for (auto& band : r.bands) band.assign(frames, 0.0f);
  return r;
}

// Runs the whole input through the instance in runs of the given lengths
// (repeated until the input ends), doing the worker's requests after each.
void RenderInRuns(TestInstance& instance, Rendering& r, const std::vector<std::uint32_t>& lengths) {
  // `lengths` needs at least one entry above zero: a 0 calls run() with no samples and leaves `at`
  // where it was, so a list of zeros would never end. The last run is cut to what is left. For
  // 4096 samples and {512} this makes 8 runs, each writing its outputs at offset `at`.
  std::size_t at = 0, k = 0;
  while (at < r.left.size()) {
    const std::uint32_t length =
        static_cast<std::uint32_t>(std::min<std::size_t>(lengths[k++ % lengths.size()], r.left.size() - at));
    std::array<float*, 8> outs;
    for (int o = 0; o < 8; ++o) outs[o] = r.bands[o].data() + at;
    instance.Run(length, r.left.data() + at, r.right.data() + at, outs);
    instance.DoWork();
    at += length;
  }
}

// An unknown symbol records a failure without stopping the test, then gives 0. That index is an
// audio input, whose slot in the host's control values is not connected to the plug-in, so a later
// SetControl on it changes no setting.
std::uint32_t PortOf(const char* symbol) {
  for (const ControlPort& p : ControlPorts()) {
    if (p.symbol == symbol) return p.index;
  }
  ADD_FAILURE() << "no port " << symbol;
  return 0;
}

// Reads eight bytes stored lowest first, whatever the byte order of the machine, by starting at
// the highest. For 1000.0 the bytes at offset + 7, + 6 and + 5 are 0x40, 0x8F and 0x40 and the
// rest are 0. The size of the state is not checked here, so callers assert it first.
double StoredDouble(const std::vector<std::uint8_t>& state, std::size_t offset) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = u << 8 | state[offset + static_cast<std::size_t>(i)];
  double v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// Uses EXPECT because a function that returns a value cannot use ASSERT. A missing key gives an
// empty vector, which callers catch by comparing the size with kStoredStateBytes.
std::vector<std::uint8_t> StateBytes(LilvTestHost& host, TestInstance& instance) {
  std::map<LV2_URID, StoredValue> stored;
  EXPECT_TRUE(instance.Save(&stored));
  const auto it = stored.find(host.Map(kStateKeyUri));
  if (it == stored.end()) return {};
  EXPECT_EQ(it->second.type, host.Map(LV2_ATOM__Chunk));
  return it->second.bytes;
}

TEST(LilvHost, PortsCarryThePinNamesAndTheAnnouncedRecords) {
  LilvTestHost host;
  ASSERT_NE(host.plugin(), nullptr);
  const LilvPlugin* plugin = host.plugin();
  ASSERT_EQ(lilv_plugin_get_num_ports(plugin), PortCount());
  auto name = [&](std::uint32_t index) {
    // The caller owns the name node, so its text is copied into a string before the node is freed.
    LilvNode* n = lilv_port_get_name(plugin, lilv_plugin_get_port_by_index(plugin, index));
    std::string text = lilv_node_as_string(n);
    lilv_node_free(n);
    return text;
  };
  EXPECT_EQ(name(0), "Left Ch");
  EXPECT_EQ(name(1), "Right Ch");
  EXPECT_EQ(name(2), "Left Ch Band [1]");
  // The eight outputs follow the two inputs, so the last of them has index 2 + 7 = 9.
  EXPECT_EQ(name(9), "Right Ch Band [4]");
  EXPECT_EQ(name(PortOf("right_band3_low_freq")), "Right Ch Band [3] Low freq [Hz]");

  std::vector<float> minimum(PortCount()), maximum(PortCount()), defaults(PortCount());
  // lilv writes one value for each port into every array, so each needs PortCount() entries.
  lilv_plugin_get_port_ranges_float(plugin, minimum.data(), maximum.data(), defaults.data());
  struct Case {
    const char* symbol;
    float minimum, maximum, defaultValue;
  };
  // Ranges as the effect announces them, defaults of a new instance at 48 kHz.
  const Case cases[] = {
      {"left_band1_low_freq", 5, 22000, 15},      {"left_band1_high_freq", 5, 22000, 400},
      {"right_band2_low_freq", 5, 22000, 600},    {"right_band3_high_freq", 5, 22000, 9000},
      {"left_band4_high_freq", 5, 22000, 20000},  {"left_band2_gain", -18, 18, 0},
      {"right_master_gain", -10, 10, 0},          {"left_band1_delay", 0, 65536, 0},
      {"left_band1_kind", 1, 4, 2},               {"left_band4_kind", 1, 4, 1},
      {"right_band2_kind", 1, 4, 3},              {"left_band1_prototype", 0, 2, 0},
      {"left_band1_slope", 1, 8, 4},              {"left_band1_active", 0, 1, 1},
      {"bypass", 0, 1, 0},                        {"link", 0, 1, 0},
      {"right_lock3", 0, 1, 0},                   {"left_band2_lock", 0, 1, 0},
  };
  for (const Case& c : cases) {
    const std::uint32_t p = PortOf(c.symbol);
    // Exact comparison works here because all the expected values are whole numbers that a float
    // holds exactly.
    EXPECT_EQ(minimum[p], c.minimum) << c.symbol;
    EXPECT_EQ(maximum[p], c.maximum) << c.symbol;
    EXPECT_EQ(defaults[p], c.defaultValue) << c.symbol;
  }
  auto points = [&](const char* symbol) {
    std::vector<std::pair<float, std::string>> list;
    LilvScalePoints* sp = lilv_port_get_scale_points(plugin, lilv_plugin_get_port_by_index(plugin, PortOf(symbol)));
    LILV_FOREACH(scale_points, i, sp) {
      const LilvScalePoint* point = lilv_scale_points_get(sp, i);
      list.emplace_back(lilv_node_as_float(lilv_scale_point_get_value(point)),
                        lilv_node_as_string(lilv_scale_point_get_label(point)));
    }
    lilv_scale_points_free(sp);
    // Sorted by value, so that the comparisons below do not depend on the order in which lilv
    // lists the points.
    std::sort(list.begin(), list.end());
    return list;
  };
  using Points = std::vector<std::pair<float, std::string>>;
  // The value counts steps of 6 dB/oct, so 3 stands for 18 and 8 for 48. The port's range is 1 to
  // 8, but 5 and 7 have no entry.
  EXPECT_EQ(points("right_band4_slope"), (Points{{1, "6 dB/oct"}, {2, "12 dB/oct"}, {3, "18 dB/oct"},
                                                  {4, "24 dB/oct"}, {6, "36 dB/oct"}, {8, "48 dB/oct"}}));
  EXPECT_EQ(points("left_band1_prototype"), (Points{{0, "Linkwitz-Riley"}, {1, "Butterworth"}, {2, "Bessel"}}));
  EXPECT_EQ(points("left_band3_kind"),
            (Points{{1, "High Pass"}, {2, "Low Pass"}, {3, "Band Pass"}, {4, "All Pass"}}));
}

// Every value a port offers: each list entry, both switch positions, or the
// ends and the middle of its range.
std::vector<float> ValuesThrough(const LilvPlugin* plugin, std::uint32_t index, float minimum, float maximum) {
  std::vector<float> values;
  LilvScalePoints* sp = lilv_port_get_scale_points(plugin, lilv_plugin_get_port_by_index(plugin, index));
  LILV_FOREACH(scale_points, i, sp) {
    values.push_back(lilv_node_as_float(lilv_scale_point_get_value(lilv_scale_points_get(sp, i))));
  }
  lilv_scale_points_free(sp);
  // Reached when the port has no scale points. The third value is a whole number taken from the
  // range: 0 to 65536 gives 12124, and 5 to 22000 gives 4071. The last value in the list is the
  // one the port keeps.
  if (values.empty()) values = {maximum, minimum, std::round((minimum + maximum) / 2 * 0.37f)};
  return values;
}

TEST(LilvHost, EveryControlPortThroughItsRangeThenTheStateRestoresExactly) {
  LilvTestHost host;
  ASSERT_NE(host.plugin(), nullptr);
  std::vector<float> minimum(PortCount()), maximum(PortCount());
  lilv_plugin_get_port_ranges_float(host.plugin(), minimum.data(), maximum.data(), nullptr);
  Rendering input = InputOf(64);

  TestInstance first(host, 48000, 512);
  ASSERT_TRUE(first.ok());
  first.Activate();
  // Taken before any port is touched, as the reference that shows below that the port changes
  // reached the state.
  const std::vector<std::uint8_t> fresh = StateBytes(host, first);
  for (const ControlPort& port : ControlPorts()) {
    // Each value gets its own run and worker turn. Setting several values before one run would
    // show the plug-in only the last of them.
    for (const float value : ValuesThrough(host.plugin(), port.index, minimum[port.index], maximum[port.index])) {
      first.SetControl(port.index, value);
      RenderInRuns(first, input, {64});
    }
  }
  // A port can be given more than one value, so only a lower bound on the requests is checked.
  EXPECT_GE(first.workDone(), static_cast<int>(ControlPortCount()));
  const std::vector<std::uint8_t> saved = StateBytes(host, first);
  ASSERT_EQ(saved.size(), kStoredStateBytes);
  EXPECT_NE(saved, fresh) << "the ports changed nothing";

  std::map<LV2_URID, StoredValue> stored;
  // StateBytes keeps the bytes of a single key, while Restore needs the whole map with types and
  // flags, hence this second save.
  ASSERT_TRUE(first.Save(&stored));
  TestInstance second(host, 48000, 512);
  ASSERT_TRUE(second.ok());
  second.Activate();
  ASSERT_TRUE(second.Restore(stored));
  EXPECT_EQ(StateBytes(host, second), saved);

  // The same sound: both started afresh on the same input.
  first.Deactivate();
  // The first instance has already processed many blocks and the second none. Without a restart of
  // both, what the first still holds of earlier input could make the outputs differ.
  first.Activate();
  second.Deactivate();
  second.Activate();
  Rendering a = InputOf(4096), b = InputOf(4096);
  RenderInRuns(first, a, {512});
  // The second instance's control ports still hold the plug-in's defaults, as only its state was
  // restored. Equal output therefore also requires that these unchanged ports do not overwrite the
  // restored settings.
  RenderInRuns(second, b, {512});
  for (int o = 0; o < 8; ++o) EXPECT_EQ(a.bands[o], b.bands[o]) << "output " << o;
}

TEST(LilvHost, RunLengthsThatVaryGiveTheOutputOfFixedBlocks) {
  LilvTestHost host;
  ASSERT_NE(host.plugin(), nullptr);
  constexpr std::uint32_t kMaxBlock = 1024;
  // Both get the same maximum, although one runs in blocks of 512 only, so that the run lengths
  // are the only difference between them.
  TestInstance fixed(host, 48000, kMaxBlock), varying(host, 48000, kMaxBlock);
  ASSERT_TRUE(fixed.ok() && varying.ok());
  for (TestInstance* instance : {&fixed, &varying}) {
    // Settings given before activation: a Butterworth 18 dB/oct band 2 with delay.
    instance->SetControl(PortOf("left_band2_prototype"), 1);
    instance->SetControl(PortOf("left_band2_slope"), 3);
    instance->SetControl(PortOf("right_band3_delay"), 37);
    instance->Activate();
  }
  // The fixed seed gives the same lengths every time, so a failure can be repeated.
  std::mt19937 random(13);
  // Starts with the edge cases: an empty run before any audio, a single sample, a full block, and
  // two empty runs in a row. The remainder below is taken by kMaxBlock + 1, so the random lengths
  // cover 0 to 1024 inclusive.
  std::vector<std::uint32_t> lengths = {0, 1, kMaxBlock, 0, 0, 3};
  for (int i = 0; i < 200; ++i) lengths.push_back(random() % (kMaxBlock + 1));
  Rendering a = InputOf(48000), b = InputOf(48000);
  RenderInRuns(fixed, a, {512});
  RenderInRuns(varying, b, lengths);
  for (int o = 0; o < 8; ++o) {
    // The size itself stands for "no difference". The loop stops at the first mismatch, so a
    // failure names one sample instead of printing two vectors of 48000.
    std::size_t first = a.bands[o].size();
    for (std::size_t i = 0; i < a.bands[o].size() && first == a.bands[o].size(); ++i) {
      if (a.bands[o][i] != b.bands[o][i]) first = i;
    }
    EXPECT_EQ(first, a.bands[o].size()) << "output " << o << " differs first at sample " << first;
  }
}

TEST(LilvHost, RunAllocatesNothingAlsoWhenItHandsChangesToTheWorker) {
  LilvTestHost host;
  ASSERT_NE(host.plugin(), nullptr);
  TestInstance instance(host, 48000, 512);
  ASSERT_TRUE(instance.ok());
  instance.Activate();
  Rendering r = InputOf(512);
  std::array<float*, 8> outs;
  for (int o = 0; o < 8; ++o) outs[o] = r.bands[o].data();
  // One run before counting, so that whatever only the first run has to do stays out of the
  // measurement.
  instance.Run(512, r.left.data(), r.right.data(), outs);
  const std::uint32_t gain = PortOf("left_band1_gain");
  for (int i = 0; i < 20; ++i) {
    instance.SetControl(gain, static_cast<float>(i % 5));
    // The counter's total is compared with its value before the run, so earlier counts do not
    // matter.
    const std::uint64_t before = ArmedAllocations();
    ArmAllocationCounter();
    // Seven of the 20 runs are empty (i = 0, 3, up to 18). The others take 101 to 119 samples,
    // well within the buffers of 512.
    instance.Run(static_cast<std::uint32_t>(i % 3 == 0 ? 0 : 100 + i), r.left.data(), r.right.data(), outs);
    DisarmAllocationCounter();
    EXPECT_EQ(ArmedAllocations() - before, 0u) << "run " << i;
    // The worker runs outside the counted stretch, because only run() has to do without
    // allocation.
    instance.DoWork();
  }
  // Without this check the test would also pass if no change had ever been handed to the worker.
  EXPECT_GT(instance.workDone(), 0);
}

TEST(LilvHost, WithoutAWorkerChangedPortsStillReachTheEffect) {
  LilvTestHost host;
  ASSERT_NE(host.plugin(), nullptr);
  TestInstance withWorker(host, 48000, 256), without(host, 48000, 256, false);
  ASSERT_TRUE(withWorker.ok() && without.ok());
  Rendering a = InputOf(512), b = InputOf(512);
  for (TestInstance* instance : {&withWorker, &without}) {
    // The ports change after activation, so the new values have to be picked up by run() itself.
    instance->Activate();
    instance->SetControl(PortOf("left_band1_high_freq"), 1000);
    instance->SetControl(PortOf("right_band4_gain"), -3.5f);
  }
  RenderInRuns(withWorker, a, {256});
  RenderInRuns(without, b, {256});
  const std::vector<std::uint8_t> state = StateBytes(host, without);
  ASSERT_EQ(state.size(), kStoredStateBytes);
  // The left channel's band 1 comes first in the channel data, so no band stride is added.
  EXPECT_EQ(StoredDouble(state, kStoredChannelsOffset + kOffsetBandHighFreq), 1000.0);
  EXPECT_EQ(state, StateBytes(host, withWorker));
}

TEST(LilvHost, TheRateGivenAtInstantiationSetsTheFrequencyLimits) {
  LilvTestHost host;
  ASSERT_NE(host.plugin(), nullptr);
  struct Case {
    double rate;
    double band4Low, band4High;
  };
  // Band 4 starts at min(fs/2 - 1, 15000) .. min(fs/2, 20000).
  for (const Case c : {Case{32000, 15000, 16000}, Case{22050, 11024, 11025}, Case{96000, 15000, 20000}}) {
    // Neither activated nor run: the state read below is what instantiation alone has set. At
    // 22050 Hz half the rate is 11025, below both 15000 and 20000, so band 4 becomes 11024 to
    // 11025.
    TestInstance instance(host, c.rate, 512);
    ASSERT_TRUE(instance.ok());
    const std::vector<std::uint8_t> state = StateBytes(host, instance);
    ASSERT_EQ(state.size(), kStoredStateBytes);
    // Skips the three bands stored before band 4 of the left channel.
    const std::size_t band4 = kStoredChannelsOffset + 3 * kStoredBandBytes;
    EXPECT_EQ(StoredDouble(state, band4 + kOffsetBandLowFreq), c.band4Low) << c.rate;
    EXPECT_EQ(StoredDouble(state, band4 + kOffsetBandHighFreq), c.band4High) << c.rate;
  }
}

}  // namespace
}  // namespace trivo::lv2::testing

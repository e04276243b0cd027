// The one-block crossfade after a redesign: the previous design, continued
// from the current chain's memories, fades out along the falling half of the
// ramp while the new design fades in along the rising half.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "support/process_rig.h"

namespace trivo::test {
namespace {

std::vector<double> Noise(int n, unsigned seed) {
  std::vector<double> x(static_cast<std::size_t>(n));
  unsigned state = seed;
  for (double& v : x) {
    state = state * 1664525u + 1013904223u;
    v = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
  return x;
}

struct CrossfadeCase {
  const char* name;
  int blockLength;
  SectionList oldDesign;
  SectionList newDesign;
};

class ProcessCrossfadeTest : public ::testing::TestWithParam<CrossfadeCase> {};

TEST_P(ProcessCrossfadeTest, BlendsOldAndNewFiltersAlongTheRamp) {
  const CrossfadeCase& c = GetParam();
  const int n = c.blockLength;
  ProcessRig rig;
  rig.Allocate(n);
  PinBank pins(n);
  pins.SetOutputCount(n);

  // A first block with the old design gives the current chain memories.
  rig.InstallCurrent(0, 1, c.oldDesign);
  pins.SetInput(0, Noise(n, 1));
  Process(rig, pins);

  // A redesign as the filter installer leaves it: old design kept, new installed.
  std::vector<Memory> memories;
  for (int k = 0; k < kMaxSections; ++k) memories.push_back(rig.CurrentMemory(0, 1, k));
  rig.InstallPrevious(0, 1, c.oldDesign);
  rig.InstallCurrent(0, 1, c.newDesign);
  rig.band(0, 1).design.crossfadePending = 1;

  const std::vector<double> x = Noise(n, 2);
  pins.SetInput(0, x);
  Process(rig, pins);

  const std::vector<double> oldOut = FilterThrough(c.oldDesign, x, memories);
  const std::vector<double> newOut = FilterThrough(c.newDesign, x, memories);
  const std::vector<double> out = pins.Output(1, n);
  const double* ramp = rig.buffers().crossfadeRamp;
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    EXPECT_EQ(out[k], oldOut[k] * ramp[n + i] + newOut[k] * ramp[i]) << i;
    EXPECT_NEAR(out[k], oldOut[k] * HannValue(n + i, 2 * n) + newOut[k] * HannValue(i, 2 * n), 1e-12) << i;
  }
  EXPECT_EQ(out[0], oldOut[0] * ramp[n]);  // the new design starts from silence
  EXPECT_EQ(rig.band(0, 1).design.crossfadePending, 0);

  // The next block is the new design alone, continuing its own memories.
  const std::vector<double> next = Noise(n, 3);
  std::vector<double> joined(x);
  joined.insert(joined.end(), next.begin(), next.end());
  const std::vector<double> newAlone = FilterThrough(c.newDesign, joined, memories);
  pins.SetInput(0, next);
  Process(rig, pins);
  EXPECT_EQ(pins.Output(1, n), std::vector<double>(newAlone.begin() + n, newAlone.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ProcessCrossfadeTest,
    ::testing::Values(
        CrossfadeCase{"SameCount", 64, {Section({0.2, 0.1}, {1.0, -0.7, 0.2})}, {Section({0.5, -0.5}, {1.0, 0.3})}},
        // A longer old chain: its extra sections continue the memories the
        // current states still hold from it.
        CrossfadeCase{"OldLonger", 37,
                      {Section({0.2, 0.1}, {1.0, -0.7, 0.2}), Section({1.0, 0.4, 0.1}, {1.0, -0.2}),
                       Section({0.3}, {1.0, -0.9})},
                      {Section({0.5, -0.5}, {1.0, 0.3})}},
        CrossfadeCase{"NewLonger", 100, {Section({0.9}, {1.0, -0.1})},
                      {Section({0.1, 0.2, 0.1}, {1.0, -1.2, 0.5}), Section({0.4, 0.1, 0.0, 0.0, 0.05}, {1.0, 0.1}),
                       Section({1.0, -1.0}, {1.0, -0.95}), Section({0.25}, {1.0})}},
        CrossfadeCase{"ToNone", 50, {Section({0.2, 0.1}, {1.0, -0.7, 0.2})}, {}}),
    [](const ::testing::TestParamInfo<CrossfadeCase>& info) { return std::string(info.param.name); });

TEST(ProcessCrossfadeWaitTest, SilentOrBypassedBandKeepsItsPendingCrossfade) {
  constexpr int n = 32;
  ProcessRig rig;
  rig.Allocate(n);
  PinBank pins(n);
  pins.SetOutputCount(n);
  const SectionList oldDesign = {Section({2.0}, {1.0})};
  const SectionList newDesign = {Section({0.5}, {1.0})};
  rig.InstallPrevious(0, 0, oldDesign);
  rig.InstallCurrent(0, 0, newDesign);
  rig.band(0, 0).design.crossfadePending = 1;
  const std::vector<double> x = Noise(n, 9);
  pins.SetInput(0, x);

  rig.band(0, 0).active = 0;
  Process(rig, pins);
  EXPECT_EQ(rig.band(0, 0).design.crossfadePending, 1);
  rig.band(0, 0).active = 1;
  rig.settings().bypass = 1;
  Process(rig, pins);
  EXPECT_EQ(rig.band(0, 0).design.crossfadePending, 1);
  rig.settings().bypass = 0;
  // An empty block is no block to fade over either.
  pins.SetInput(0, {});
  Process(rig, pins);
  EXPECT_EQ(rig.band(0, 0).design.crossfadePending, 1);

  pins.SetInput(0, x);
  Process(rig, pins);
  EXPECT_EQ(rig.band(0, 0).design.crossfadePending, 0);
  const std::vector<double> out = pins.Output(0, n);
  const double* ramp = rig.buffers().crossfadeRamp;
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    EXPECT_EQ(out[k], (2.0 * x[k]) * ramp[n + i] + (0.5 * x[k]) * ramp[i]) << i;
  }
}

}  // namespace
}  // namespace trivo::test

// The one-block crossfade after a redesign: the previous design, continued
// from the current chain's memories, fades out while the new design fades in,
// their weights adding up to one at every sample for every block length.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/warm_start.h"
#include "support/process_rig.h"

namespace trivo::test {
namespace {

// The incoming design's weight at sample i of a fade over n samples.
double FadeWeight(int i, int n) { return 0.5 - 0.5 * std::cos(M_PI * (i + 1) / (n + 1.0)); }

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
  for (bool warm : {true, false}) {
    SCOPED_TRACE(warm ? "warm start" : "from rest");
    ProcessRig rig;
    rig.Allocate(n);
    PinBank pins(n);
    pins.SetOutputCount(n);

    // A first block with the old design gives the current chain memories.
    rig.InstallCurrent(0, 1, c.oldDesign);
    const std::vector<double> first = Noise(n, 1);
    pins.SetInput(0, first);
    Process(rig, pins);

    // A redesign as the installer leaves it: the old design outgoing with its
    // own memories, the new one at rest, to be warmed up on the input so far.
    std::vector<Memory> memories;
    for (int k = 0; k < kMaxCascadeSections; ++k) memories.push_back(rig.CurrentMemory(0, 1, k));
    BandFilterDesign& design = rig.band(0, 1).design;
    rig.InstallPrevious(0, 1, c.oldDesign);
    design.previousMemory = design.currentMemory;
    rig.InstallCurrent(0, 1, c.newDesign);
    design.currentMemory = CascadeMemory{};
    design.warmStartLength = warm ? kWarmStartHistory : 0;
    design.crossfadePending = 1;

    const std::vector<double> x = Noise(n, 2);
    pins.SetInput(0, x);
    Process(rig, pins);

    // The new design as if it had run all along, or from rest at the block.
    auto joined = [&](std::initializer_list<const std::vector<double>*> parts) {
      std::vector<double> all;
      for (const std::vector<double>* p : parts) all.insert(all.end(), p->begin(), p->end());
      return all;
    };
    const std::vector<double> newRun = warm ? FilterThrough(c.newDesign, joined({&first, &x}))
                                            : joined({&first, &x});
    const std::vector<double> newOut =
        warm ? std::vector<double>(newRun.begin() + n, newRun.end()) : FilterThrough(c.newDesign, x);
    const std::vector<double> oldOut = FilterThrough(c.oldDesign, x, memories);
    const std::vector<double> out = pins.Output(1, n);
    for (int i = 0; i < n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      const double w = FadeWeight(i, n);
      EXPECT_NEAR(out[k], oldOut[k] * (1.0 - w) + newOut[k] * w, 1e-12) << i;
    }
    EXPECT_EQ(design.crossfadePending, 0);
    EXPECT_EQ(design.warmStartLength, 0);

    // The next block is the new design alone, continuing its own memories.
    const std::vector<double> next = Noise(n, 3);
    const std::vector<double> newAlone =
        warm ? FilterThrough(c.newDesign, joined({&first, &x, &next})) : FilterThrough(c.newDesign, joined({&x, &next}));
    pins.SetInput(0, next);
    Process(rig, pins);
    const std::vector<double> tail(newAlone.end() - n, newAlone.end());
    const std::vector<double> got = pins.Output(1, n);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(got[static_cast<std::size_t>(i)], tail[static_cast<std::size_t>(i)], 1e-12) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ProcessCrossfadeTest,
    ::testing::Values(
        CrossfadeCase{"SameCount", 64, {Section({0.2, 0.1}, {1.0, -0.7, 0.2})}, {Section({0.5, -0.5}, {1.0, 0.3})}},
        // A longer old chain: all its sections continue their own memories.
        CrossfadeCase{"OldLonger", 37,
                      {Section({0.2, 0.1}, {1.0, -0.7, 0.2}), Section({1.0, 0.4, 0.1}, {1.0, -0.2}),
                       Section({0.3}, {1.0, -0.9})},
                      {Section({0.5, -0.5}, {1.0, 0.3})}},
        CrossfadeCase{"NewLonger", 100, {Section({0.9}, {1.0, -0.1})},
                      {Section({0.1, 0.2, 0.1}, {1.0, -1.2, 0.5}), Section({0.4, 0.1, 0.05}, {1.0, 0.1}),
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
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double w = FadeWeight(i, n);
    EXPECT_NEAR(out[k], (2.0 * x[k]) * (1.0 - w) + (0.5 * x[k]) * w, 1e-14) << i;
  }
}

// Host blocks of any length up to the allocated one, a 1-sample allocation
// included: the old and new weights add up to one at every sample, and a
// signal through two equal designs comes out exactly as without a fade.
struct FadeLengthCase {
  int allocated;
  int block;
};

class ProcessCrossfadeLengthTest : public ::testing::TestWithParam<FadeLengthCase> {};

TEST_P(ProcessCrossfadeLengthTest, WeightsAddUpToOneForEveryBlockLength) {
  const FadeLengthCase c = GetParam();
  const int n = c.block;
  ProcessRig rig;
  rig.Allocate(c.allocated);
  PinBank pins(c.allocated);
  pins.SetOutputCount(n);
  // A band from full gain to none and one from none to full, a constant in.
  const CascadeSection full = Section({1.0}, {1.0});
  const CascadeSection none = Section({0.0}, {1.0});
  rig.InstallPrevious(0, 0, {full});
  rig.InstallCurrent(0, 0, {none});
  rig.InstallPrevious(0, 1, {none});
  rig.InstallCurrent(0, 1, {full});
  // Two equal designs of a filter with memories.
  const CascadeSection smooth = Section({0.25, 0.5}, {1.0, -0.25});
  rig.InstallCurrent(0, 2, {smooth, smooth});
  pins.SetInput(0, std::vector<double>(static_cast<std::size_t>(n), 0.75));
  Process(rig, pins);  // the filter with memories settles on the constant
  const std::vector<double> settled = pins.Output(2, n);
  rig.InstallPrevious(0, 2, {smooth, smooth});
  rig.band(0, 2).design.previousMemory = rig.band(0, 2).design.currentMemory;  // as the installer hands it over
  for (int b = 0; b < 3; ++b) rig.band(0, b).design.crossfadePending = 1;
  pins.SetInput(0, std::vector<double>(static_cast<std::size_t>(n), 1.0));
  Process(rig, pins);

  const std::vector<double> fadingOut = pins.Output(0, n);
  const std::vector<double> fadingIn = pins.Output(1, n);
  const std::vector<double> equal = pins.Output(2, n);
  const std::vector<double> alone = FilterThrough({smooth, smooth}, [&] {
    std::vector<double> x(static_cast<std::size_t>(n), 0.75);
    x.insert(x.end(), static_cast<std::size_t>(n), 1.0);
    return x;
  }());
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    EXPECT_NEAR(fadingIn[k], FadeWeight(i, n), 1e-15) << i;
    EXPECT_EQ(fadingOut[k] + fadingIn[k], 1.0) << i;
    EXPECT_EQ(equal[k], alone[static_cast<std::size_t>(n + i)]) << i;
  }
  EXPECT_EQ(settled, std::vector<double>(alone.begin(), alone.begin() + n));
}

INSTANTIATE_TEST_SUITE_P(Lengths, ProcessCrossfadeLengthTest,
                         ::testing::Values(FadeLengthCase{1024, 1024}, FadeLengthCase{1024, 64},
                                           FadeLengthCase{1024, 256}, FadeLengthCase{512, 1},
                                           FadeLengthCase{1, 1}, FadeLengthCase{37, 36}),
                         [](const ::testing::TestParamInfo<FadeLengthCase>& info) {
                           return std::to_string(info.param.block) + "Of" + std::to_string(info.param.allocated);
                         });

}  // namespace
}  // namespace trivo::test

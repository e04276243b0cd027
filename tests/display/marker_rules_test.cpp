// Which markers a channel's bands use, and their labels, including the
// single "X" marker of a locked crossover point.
#include "display/marker_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace trivo::graph_test {
namespace {

// A four-way channel as the defaults make it: Low Pass, Band Pass, Band
// Pass, High Pass, all active, all gains 0, no locks.
ChannelSettings FourWay() {
  ChannelSettings channel;
  const int kinds[kBandCount] = {kLowPass, kBandPass, kBandPass, kHighPass};
  for (int b = 0; b < kBandCount; ++b) channel.bands[b].filterKind = kinds[b];
  return channel;
}

struct RuleCase {
  const char* name;
  void (*change)(ChannelSettings&);
  // Label of each marker L1 H1 L2 H2 L3 H3 L4 H4, "-" when unused.
  const char* expected[kMarkerCount];
};

class MarkerRulesTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MarkerRulesTest, UsedMarkersAndLabels) {
  ChannelSettings channel = FourWay();
  GetParam().change(channel);
  for (int m = 0; m < kMarkerCount; ++m) {
    const MarkerRule rule = RuleForMarker(channel, m);
    const std::string expected = GetParam().expected[m];
    if (expected == "-") {
      EXPECT_FALSE(rule.used) << "marker " << m;
    } else {
      EXPECT_TRUE(rule.used) << "marker " << m;
      EXPECT_EQ(std::string(rule.label), expected) << "marker " << m;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Channels, MarkerRulesTest,
    ::testing::Values(
        RuleCase{"Defaults", [](ChannelSettings&) {},
                 {"-", "H1", "L2", "H2", "L3", "H3", "L4", "-"}},
        RuleCase{"InactiveBandUsesNone", [](ChannelSettings& c) { c.bands[1].active = 0; },
                 {"-", "H1", "-", "-", "L3", "H3", "L4", "-"}},
        RuleCase{"AllPassUsesNone", [](ChannelSettings& c) { c.bands[2].filterKind = kAllPass; },
                 {"-", "H1", "L2", "H2", "-", "-", "L4", "-"}},
        RuleCase{"KindOutsideTheEnumerationUsesNone",
                 [](ChannelSettings& c) { c.bands[0].filterKind = 9; },
                 {"-", "-", "L2", "H2", "L3", "H3", "L4", "-"}},
        // Equal gains: the upper band's low marker stands for the point.
        RuleCase{"LockWithEqualGains", [](ChannelSettings& c) { c.crossoverLock[1] = 1; },
                 {"-", "H1", "L2", "-", "X2", "H3", "L4", "-"}},
        RuleCase{"LockWithLowerBandLouder",
                 [](ChannelSettings& c) {
                   c.crossoverLock[1] = 1;
                   c.bands[1].gainDb = 3;
                 },
                 {"-", "H1", "L2", "-", "X2", "H3", "L4", "-"}},
        RuleCase{"LockWithUpperBandLouder",
                 [](ChannelSettings& c) {
                   c.crossoverLock[1] = 1;
                   c.bands[2].gainDb = 0.5;
                 },
                 {"-", "H1", "L2", "X2", "-", "H3", "L4", "-"}},
        RuleCase{"EveryPointLocked",
                 [](ChannelSettings& c) {
                   c.crossoverLock[0] = c.crossoverLock[1] = c.crossoverLock[2] = 1;
                   c.bands[3].gainDb = 2;
                 },
                 {"-", "-", "X1", "-", "X2", "X3", "-", "-"}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(MarkerRules, IndicesOutsideTheSetAreUnused) {
  const ChannelSettings channel = FourWay();
  EXPECT_FALSE(RuleForMarker(channel, -1).used);
  EXPECT_FALSE(RuleForMarker(channel, kMarkerCount).used);
}

}  // namespace
}  // namespace trivo::graph_test

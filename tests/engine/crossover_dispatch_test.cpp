// Host parameter writes: each index reaches its setter for the current
// channel and band, and the result decides on a redesign and a refresh.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/crossover_recorders.h"
#include "support/design_marks.h"

namespace trivo::crossover_test {
namespace {

// Whether the filters were redesigned since MarkDesignsStale.
bool Redesigned(const Crossover& c) { return c.settings().channels[0].bands[0].design.sectionCount >= 0; }

// The current channel is 2 and the current band 3 (indices 1 and 2) in every
// case, so that a setter reaching the wrong place shows.
struct DispatchCase {
  int index;
  double value;  // passed as int or double by the index's type
  std::function<double(const CrossoverSettings&)> read;
  double expected;
  bool redesign;
  bool refresh;
};

const BandSettings& Target(const CrossoverSettings& s) { return s.channels[1].bands[2]; }

const DispatchCase kDispatchCases[] = {
    {1, 1, [](const CrossoverSettings& s) { return double(s.bypass); }, 1, false, false},
    {2, 1, [](const CrossoverSettings& s) { return double(s.mute); }, 1, false, false},
    {3, 1, [](const CrossoverSettings& s) { return double(s.linkChannels); }, 1, false, false},
    {4, 1, [](const CrossoverSettings& s) { return double(s.currentChannel); }, 1, false, true},
    {5, 12, [](const CrossoverSettings& s) { return s.channels[1].masterGainDb; }, 10, false, true},
    {6, 1, [](const CrossoverSettings& s) { return double(s.channels[1].muteAll); }, 1, false,
     true},
    {7, 4, [](const CrossoverSettings& s) { return double(s.currentBand); }, 4, false, false},
    {8, -2.5, [](const CrossoverSettings& s) { return Target(s).gainDb; }, -2.5, false, true},
    {9, 4200, [](const CrossoverSettings& s) { return Target(s).lowFreq; }, 4200, true, true},
    {10, 30000, [](const CrossoverSettings& s) { return Target(s).highFreq; }, 22000, true, true},
    {11, 2, [](const CrossoverSettings& s) { return double(Target(s).prototype); }, 2, true, true},
    {12, 4, [](const CrossoverSettings& s) { return double(Target(s).filterKind); }, 4, true, true},
    {13, 2, [](const CrossoverSettings& s) { return double(Target(s).slopeOrder); }, 2, true, true},
    {14, 1, [](const CrossoverSettings& s) { return double(Target(s).invertPhase); }, 1, false,
     true},
    {15, 300, [](const CrossoverSettings& s) { return double(Target(s).delaySamples); }, 300, false,
     true},
    {17, 1, [](const CrossoverSettings& s) { return double(Target(s).bandLock); }, 1, false, false},
    {18, -120, [](const CrossoverSettings& s) { return double(s.fftFloorDb); }, -120, false, false},
    {19, 0, [](const CrossoverSettings& s) { return double(Target(s).active); }, 0, false, true},
};

bool IsRealValued(int index) { return index == 5 || index == 8 || index == 9 || index == 10; }

TEST(CrossoverDispatch, EachIndexReachesItsSetterForTheCurrentChannelAndBand) {
  for (const DispatchCase& c : kDispatchCases) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    CrossoverRig rig;
    rig->SetCurrentChannel(2);
    rig->SetCurrentBand(3);
    MarkDesignsStale(*rig);
    rig.ClearEvents();
    // Unaligned on purpose: the host need not align the value.
    unsigned char bytes[1 + sizeof(double)];
    if (IsRealValued(c.index)) {
      std::memcpy(bytes + 1, &c.value, sizeof(double));
    } else {
      const std::int32_t v = static_cast<std::int32_t>(c.value);
      std::memcpy(bytes + 1, &v, sizeof v);
    }
    rig->SetParameter(c.index, bytes + 1);
    EXPECT_EQ(c.read(rig->settings()), c.expected);
    EXPECT_EQ(Redesigned(*rig), c.redesign);
    EXPECT_EQ(rig.observer.Count("refresh") > 0, c.refresh);
  }
}

TEST(CrossoverDispatch, LockIndexTakesThreeValuesAndTheLargestResult) {
  CrossoverRig rig;
  rig->SetCurrentChannel(2);
  MarkDesignsStale(*rig);
  rig.ClearEvents();
  const std::int32_t locks[3] = {1, 0, 1};
  rig->SetParameter(20, locks);
  const ChannelSettings& right = rig->settings().channels[1];
  EXPECT_EQ(right.crossoverLock[0], 1);
  EXPECT_EQ(right.crossoverLock[1], 0);
  EXPECT_EQ(right.crossoverLock[2], 1);
  EXPECT_EQ(rig->settings().channels[0].crossoverLock[0], 0);
  EXPECT_TRUE(Redesigned(*rig));
  EXPECT_EQ(rig.observer.Count("refresh"), 1);

  // Only the second lock changes: its result alone decides.
  MarkDesignsStale(*rig);
  const std::int32_t again[3] = {1, 1, 1};
  rig->SetParameter(20, again);
  EXPECT_EQ(right.crossoverLock[1], 1);
  EXPECT_TRUE(Redesigned(*rig));

  // Nothing changes: no redesign, no refresh.
  MarkDesignsStale(*rig);
  rig.ClearEvents();
  rig->SetParameter(20, again);
  EXPECT_FALSE(Redesigned(*rig));
  EXPECT_TRUE(rig.host.events.empty());
  EXPECT_TRUE(rig.observer.events.empty());
}

TEST(CrossoverDispatch, UnknownIndicesAndNullValuesDoNothing) {
  CrossoverRig rig;
  MarkDesignsStale(*rig);
  const std::int32_t one[3] = {1, 1, 1};
  for (int index : {0, 16, -1, 21, 1000}) rig->SetParameter(index, one);
  for (int index = 0; index <= 20; ++index) rig->SetParameter(index, nullptr);
  EXPECT_TRUE(rig.host.events.empty());
  EXPECT_TRUE(rig.observer.events.empty());
  EXPECT_FALSE(Redesigned(*rig));
  EXPECT_EQ(rig->settings().bypass, 0);
}

TEST(CrossoverDispatch, BothPropagationFlagsAreOn) {
  CrossoverRig rig;
  rig->SetCrossoverLock(0, 1, 1, kAlone);
  rig->SetLinkChannels(1);
  const double gain = 4;
  rig->SetParameter(8, &gain);  // band 1 of the left channel, lock 1 on
  EXPECT_EQ(rig->settings().channels[0].bands[1].gainDb, 4);  // walked through the lock
  EXPECT_EQ(rig->settings().channels[1].bands[0].gainDb, 4);  // linked
  EXPECT_EQ(rig->settings().channels[1].bands[1].gainDb, 4);  // the walked band, linked
}

}  // namespace
}  // namespace trivo::crossover_test

// The rules that tie settings together: frequency limits by filter kind and
// sample rate, edges pulled through locked crossover points, gains walked
// along locked chains, lock refusals and releases, linked channels, and the
// prototype's slope and marker rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/crossover_recorders.h"

namespace trivo::crossover_test {
namespace {

struct FrequencyLimitCase {
  int sampleRate;
  int band;
  int kind;  // set first (0: leave the band's own)
  bool high;
  double value;
  double expectedLow;
  double expectedHigh;
};

// Bands at their 48 kHz defaults unless the rate differs: band 1 LP 15-400,
// band 2 BP 600-3000, band 3 BP 5000-9000, band 4 HP 15000-20000.
const FrequencyLimitCase kFrequencyLimitCases[] = {
    {48000, 1, 0, false, 3, 5, 3000},        // band pass floor
    {48000, 1, 0, false, 5000, 2999, 3000},  // below the band's own high edge
    {48000, 1, 0, true, 30000, 600, 22000},  // 22 kHz ceiling
    {32000, 1, 0, true, 30000, 600, 16000},  // Nyquist ceiling
    {48000, 1, 0, true, 100, 600, 601},      // above the band's own low edge
    {48000, 0, 0, true, 4, 5, 6},            // low pass: 6 Hz, low edge pulled to 5
    {48000, 0, 0, true, 300, 15, 300},
    {48000, 0, 0, true, 15, 14, 15},  // onto the low edge: low edge pulled 1 Hz under it
    {48000, 3, 0, false, 30000, 21999,
     22000},  // high pass: 1 Hz under the ceiling, high edge pushed up
    {32000, 3, 0, false, 30000, 15999, 16000},
    {48000, 3, 0, true, 100, 15000, 15001},
    {48000, 2, kAllPass, false, 12000, 8999, 9000},  // all pass keeps the band pass limits
};

TEST(CrossoverRules, FrequencyLimitsByKindAndRate) {
  for (const FrequencyLimitCase& c : kFrequencyLimitCases) {
    SCOPED_TRACE("rate " + std::to_string(c.sampleRate) + " band " + std::to_string(c.band) +
                 (c.high ? " high " : " low ") + std::to_string(c.value));
    CrossoverRig rig(c.sampleRate);
    if (c.kind) rig->SetFilterKind(0, c.band, c.kind, kAlone);
    const int result = c.high ? rig->SetHighFrequency(0, c.band, c.value, kLockWalkAndLink)
                              : rig->SetLowFrequency(0, c.band, c.value, kLockWalkAndLink);
    EXPECT_EQ(result, 2);
    const BandSettings& band = rig->settings().channels[0].bands[c.band];
    EXPECT_EQ(band.lowFreq, c.expectedLow);
    EXPECT_EQ(band.highFreq, c.expectedHigh);
  }
}

// Frequencies of channel ch, bands 1..4, low then high.
std::vector<double> Edges(Crossover& c, int ch) {
  std::vector<double> edges;
  for (const BandSettings& band : c.settings().channels[ch].bands) {
    edges.push_back(band.lowFreq);
    edges.push_back(band.highFreq);
  }
  return edges;
}

std::vector<double> Gains(Crossover& c, int ch) {
  std::vector<double> gains;
  for (const BandSettings& band : c.settings().channels[ch].bands) gains.push_back(band.gainDb);
  return gains;
}

TEST(CrossoverRules, LockedEdgesMoveTogetherWithinTheNeighboursLimits) {
  CrossoverRig rig;
  rig->SetCrossoverLock(0, 2, 1, kAlone);  // band 3 low joins band 2 high (3000)
  rig->SetCrossoverLock(0, 3, 1, kAlone);  // band 4 low joins band 3 high (9000)
  ASSERT_EQ(Edges(*rig, 0), (std::vector<double>{15, 400, 600, 3000, 3000, 9000, 9000, 20000}));

  rig->SetHighFrequency(0, 1, 2500, kLockWalkAndLink);
  EXPECT_EQ(Edges(*rig, 0), (std::vector<double>{15, 400, 600, 2500, 2500, 9000, 9000, 20000}));

  // Band 3's own limit (1 Hz under its high edge) holds the pulled edge.
  rig->SetHighFrequency(0, 1, 10000, kLockWalkAndLink);
  EXPECT_EQ(Edges(*rig, 0), (std::vector<double>{15, 400, 600, 10000, 8999, 9000, 9000, 20000}));

  // From below: band 3's low edge pulls band 2's high edge; band 4 stays.
  rig->SetLowFrequency(0, 2, 4000, kLockWalkAndLink);
  EXPECT_EQ(Edges(*rig, 0), (std::vector<double>{15, 400, 600, 4000, 4000, 9000, 9000, 20000}));

  // Without the lock flag nothing is pulled.
  rig->SetLowFrequency(0, 2, 4500, kAlone);
  EXPECT_EQ(Edges(*rig, 0), (std::vector<double>{15, 400, 600, 4000, 4500, 9000, 9000, 20000}));
}

TEST(CrossoverRules, GainsWalkAlongLockedChainsAndClampOnTheirOwn) {
  CrossoverRig rig;
  rig->SetCrossoverLock(0, 1, 1, kAlone);
  rig->SetCrossoverLock(0, 2, 1, kAlone);
  rig->SetBandGain(0, 0, 16, kAlone);
  rig->SetBandGain(0, 3, -2, kAlone);

  rig->SetBandGain(0, 1, 3, kLockWalkAndLink);
  EXPECT_EQ(Gains(*rig, 0), (std::vector<double>{18, 3, 3, -2}));  // band 1 clamps at +18

  // From the top of the chain it walks down; the open lock 3 stops band 4.
  rig->SetBandGain(0, 2, 1, kLockWalkAndLink);
  EXPECT_EQ(Gains(*rig, 0), (std::vector<double>{16, 1, 1, -2}));

  rig->SetBandGain(0, 1, 0, kLinked);
  EXPECT_EQ(Gains(*rig, 0), (std::vector<double>{16, 0, 1, -2}));
}

TEST(CrossoverRules, LinkedGainCopiesEveryBandMovedThroughALock) {
  CrossoverRig rig;
  rig->SetCrossoverLock(0, 1, 1, kAlone);
  rig->SetCrossoverLock(0, 2, 1, kAlone);
  rig->SetCrossoverLock(1, 3, 1, kAlone);  // the right channel's own lock plays no part
  rig->SetBandGain(1, 3, -4, kAlone);
  rig->SetLinkChannels(1);

  rig->SetBandGain(0, 1, 3, kLockWalkAndLink);
  EXPECT_EQ(Gains(*rig, 0), (std::vector<double>{3, 3, 3, 0}));
  EXPECT_EQ(Gains(*rig, 1), (std::vector<double>{3, 3, 3, -4}));

  // From the right: its lock 3 walks band 3 by +6, which is copied to the
  // left; the left channel's own lock 2 does not carry it on to band 2.
  rig->SetBandGain(1, 3, 2, kLockWalkAndLink);
  EXPECT_EQ(Gains(*rig, 1), (std::vector<double>{3, 3, 9, 2}));
  EXPECT_EQ(Gains(*rig, 0), (std::vector<double>{3, 3, 9, 2}));
}

TEST(CrossoverRules, LinkedFrequencyRepeatsWithTheOtherChannelsOwnLocks) {
  CrossoverRig rig;
  rig->SetCrossoverLock(1, 1, 1, kAlone);  // right: band 2 low joins band 1 high
  rig->SetLinkChannels(1);
  rig->SetLowFrequency(0, 1, 800, kLockWalkAndLink);
  EXPECT_EQ(Edges(*rig, 0), (std::vector<double>{15, 400, 800, 3000, 5000, 9000, 15000, 20000}));
  EXPECT_EQ(Edges(*rig, 1), (std::vector<double>{15, 800, 800, 3000, 5000, 9000, 15000, 20000}));
}

struct ReleaseCase {
  const char* name;
  std::function<void(Crossover&)> action;  // on band 2 (index 1) of the left channel
  int lock1;                               // locks after the action
  int lock2;
};

// Locks 1 and 2 (both sides of band 2) are on before each action.
const ReleaseCase kReleaseCases[] = {
    {"high pass releases the lock above",
     [](Crossover& c) { c.SetFilterKind(0, 1, kHighPass, kLinked); }, 1, 0},
    {"low pass releases the lock below",
     [](Crossover& c) { c.SetFilterKind(0, 1, kLowPass, kLinked); }, 0, 1},
    {"all pass releases both", [](Crossover& c) { c.SetFilterKind(0, 1, kAllPass, kLinked); }, 0, 0},
    {"an unknown kind releases none", [](Crossover& c) { c.SetFilterKind(0, 1, 12, kLinked); }, 1, 1},
    {"switching the band off releases both", [](Crossover& c) { c.SetBandActive(0, 1, 0, kLinked); },
     0, 0},
    {"phase changes nothing", [](Crossover& c) { c.SetInvertPhase(0, 1, 1, kLinked); }, 1, 1},
};

TEST(CrossoverRules, KindAndActivityReleaseLocks) {
  for (const ReleaseCase& c : kReleaseCases) {
    SCOPED_TRACE(c.name);
    CrossoverRig rig;
    ASSERT_EQ(rig->SetCrossoverLock(0, 1, 1, kAlone), 2);
    ASSERT_EQ(rig->SetCrossoverLock(0, 2, 1, kAlone), 2);
    ASSERT_EQ(rig->settings().channels[0].crossoverLock[0], 1);
    ASSERT_EQ(rig->settings().channels[0].crossoverLock[1], 1);
    c.action(*rig);
    EXPECT_EQ(rig->settings().channels[0].crossoverLock[0], c.lock1);
    EXPECT_EQ(rig->settings().channels[0].crossoverLock[1], c.lock2);
    EXPECT_EQ(rig->settings().channels[0].crossoverLock[2], 0);
  }
}

struct LockRuleCase {
  int lowerKind;
  int upperKind;
  int lowerActive;
  int upperActive;
  int stored;
};

// Lock 2 joins band 2 (lower) and band 3 (upper).
const LockRuleCase kLockRuleCases[] = {
    {kLowPass, kHighPass, 1, 1, 1},  {kBandPass, kBandPass, 1, 1, 1},
    {kLowPass, kBandPass, 1, 1, 1},  {kBandPass, kHighPass, 1, 1, 1},
    {kHighPass, kBandPass, 1, 1, 0}, {kAllPass, kBandPass, 1, 1, 0},
    {kBandPass, kLowPass, 1, 1, 0},  {kBandPass, kAllPass, 1, 1, 0},
    {kBandPass, kBandPass, 0, 1, 0}, {kBandPass, kBandPass, 1, 0, 0},
    {7, kBandPass, 1, 1, 0},
};

TEST(CrossoverRules, LockStaysOnOnlyBetweenJoinableActiveBands) {
  for (const LockRuleCase& c : kLockRuleCases) {
    SCOPED_TRACE("kinds " + std::to_string(c.lowerKind) + "/" + std::to_string(c.upperKind) +
                 " active " + std::to_string(c.lowerActive) + "/" + std::to_string(c.upperActive));
    CrossoverRig rig;
    rig->SetFilterKind(0, 1, c.lowerKind, kAlone);
    rig->SetFilterKind(0, 2, c.upperKind, kAlone);
    rig->SetBandActive(0, 1, c.lowerActive, kAlone);
    rig->SetBandActive(0, 2, c.upperActive, kAlone);
    rig.ClearEvents();
    // Refused or not, a changed value reports a redesign and is announced.
    EXPECT_EQ(rig->SetCrossoverLock(0, 2, 1, kAlone), 2);
    EXPECT_EQ(rig->settings().channels[0].crossoverLock[1], c.stored);
    EXPECT_EQ(rig.host.Notices().front(), "29:20");
    // Joined edges meet at the lower band's high edge.
    const ChannelSettings& left = rig->settings().channels[0];
    EXPECT_EQ(left.bands[2].lowFreq, c.stored ? left.bands[1].highFreq : 5000.0);
  }
}

TEST(CrossoverRules, LinkedLockCarriesTheStoredValue) {
  CrossoverRig rig;
  rig->SetFilterKind(0, 0, kHighPass, kAlone);  // left lock 1 is refused from now on
  rig->SetCrossoverLock(1, 1, 1, kAlone);
  rig->SetLinkChannels(1);
  EXPECT_EQ(rig->SetCrossoverLock(0, 1, 1, kLinked), 2);
  EXPECT_EQ(rig->settings().channels[0].crossoverLock[0], 0);
  EXPECT_EQ(rig->settings().channels[1].crossoverLock[0], 0);
}

struct PrototypeCase {
  int order;  // before
  int prototype;
  int expectedOrder;
  double expectedMarkerDb;
};

const PrototypeCase kPrototypeCases[] = {
    {3, kLinkwitzRiley, 4, -6.0}, {1, kLinkwitzRiley, 2, -6.0}, {6, kLinkwitzRiley, 6, -6.0},
    {1, kButterworth, 1, -3.0},   {8, kButterworth, 8, -3.0},   {8, kBessel, 4, -7.58},
    {1, kBessel, 2, -2.5},        {3, kBessel, 3, -6.24},       {4, kBessel, 4, -7.58},
};

TEST(CrossoverRules, PrototypeMovesTheSlopeToOneItOffersAndSetsTheMarkerLevel) {
  for (const PrototypeCase& c : kPrototypeCases) {
    SCOPED_TRACE("order " + std::to_string(c.order) + " prototype " + std::to_string(c.prototype));
    CrossoverRig rig;
    // Start from a prototype other than the target.
    rig->SetPrototype(0, 2, c.prototype == kButterworth ? kBessel : kButterworth, kAlone);
    rig->SetSlopeOrder(0, 2, c.order, kAlone);
    EXPECT_EQ(rig->SetPrototype(0, 2, c.prototype, kAlone), 2);
    const BandSettings& band = rig->settings().channels[0].bands[2];
    EXPECT_EQ(band.slopeOrder, c.expectedOrder);
    EXPECT_EQ(band.markerLevelDb, c.expectedMarkerDb);
  }
}

TEST(CrossoverRules, BesselSlopeChangeSetsItsOwnMarkerLevels) {
  CrossoverRig rig;
  rig->SetPrototype(0, 1, kBessel, kAlone);
  const BandSettings& band = rig->settings().channels[0].bands[1];
  const struct {
    int order;
    double markerDb;
  } kSteps[] = {{3, -6.0}, {2, -2.5}, {4, -7.5}, {6, -7.5}};
  for (const auto& step : kSteps) {
    rig->SetSlopeOrder(0, 1, step.order, kAlone);
    EXPECT_EQ(band.markerLevelDb, step.markerDb) << "order " << step.order;
  }
  // Other prototypes keep their level through slope changes.
  rig->SetPrototype(0, 1, kButterworth, kAlone);
  rig->SetSlopeOrder(0, 1, 3, kAlone);
  EXPECT_EQ(band.markerLevelDb, -3.0);
  // An unknown prototype leaves order and level as they were.
  rig->SetPrototype(0, 1, 9, kAlone);
  EXPECT_EQ(band.slopeOrder, 3);
  EXPECT_EQ(band.markerLevelDb, -3.0);
}

TEST(CrossoverRules, PrototypeOfTheCurrentBandSendsItsSlopeListBeforeTheSlope) {
  CrossoverRig rig;
  rig->SetSlopeOrder(0, 0, 8, kAlone);
  rig.ClearEvents();
  rig->SetPrototype(0, 0, kBessel, kLinked);
  EXPECT_EQ(rig.host.Notices(), (std::vector<std::string>{"30:2", "29:11", "29:13"}));
  EXPECT_EQ(rig->settings().channels[0].bands[0].slopeOrder, 4);
}

TEST(CrossoverRules, LinkRepeatsEverySettingOnTheOtherChannel) {
  CrossoverRig rig;
  rig->SetLinkChannels(1);
  rig->SetMuteAll(0, 1, kLinked);
  rig->SetMasterGain(0, -2, kLinked);
  rig->SetPrototype(0, 1, kButterworth, kLinked);
  rig->SetSlopeOrder(0, 1, 3, kLinked);
  rig->SetFilterKind(0, 3, kAllPass, kLinked);
  rig->SetDelay(0, 2, 33, kLinked);
  rig->SetInvertPhase(0, 2, 1, kLinked);
  rig->SetBandLock(0, 2, 1, kLinked);
  rig->SetBandActive(0, 0, 0, kLinked);
  rig->SetHighFrequency(1, 0, 500, kLockWalkAndLink);
  const ChannelSettings& left = rig->settings().channels[0];
  const ChannelSettings& right = rig->settings().channels[1];
  EXPECT_EQ(right.muteAll, 1);
  EXPECT_EQ(right.masterGainDb, -2);
  EXPECT_EQ(right.bands[1].prototype, kButterworth);
  EXPECT_EQ(right.bands[1].slopeOrder, 3);
  EXPECT_EQ(right.bands[3].filterKind, kAllPass);
  EXPECT_EQ(right.bands[2].delaySamples, 33);
  ASSERT_NE(right.bands[2].delayLine, nullptr);
  EXPECT_NE(right.bands[2].delayLine, left.bands[2].delayLine);
  EXPECT_EQ(right.bands[2].invertPhase, 1);
  EXPECT_EQ(right.bands[2].bandLock, 1);
  EXPECT_EQ(right.bands[0].active, 0);
  EXPECT_EQ(left.bands[0].highFreq, 500);
  // Link off again: each channel on its own.
  rig->SetLinkChannels(0);
  rig->SetMasterGain(0, 4, kLinked);
  EXPECT_EQ(right.masterGainDb, -2);
}

}  // namespace
}  // namespace trivo::crossover_test

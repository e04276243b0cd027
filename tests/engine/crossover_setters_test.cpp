// Each setter on its own: clamping, the host notices and their conditions,
// what the editor is shown, the result, and the equal-value rule (compare
// before clamping).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/crossover_recorders.h"

namespace trivo::crossover_test {
namespace {

using Strings = std::vector<std::string>;

// One setter seen through doubles: how to call it, read its field back and
// write that field behind its back.
struct Setter {
  // Labels the row in SCOPED_TRACE, so a failure inside a table loop tells which setter it came
  // from.
  const char* name;
  // Returns the setter's own result unchanged. Integer setters get v through static_cast<int>,
  // which drops any fraction, so their table rows use whole numbers.
  std::function<int(Crossover&, int ch, int band, double v)> set;
  // Indexes the settings arrays directly with no range check, so it may be called only with a
  // valid channel and band.
  std::function<double(const CrossoverSettings&, int ch, int band)> read;
  // Skips the setter's clamping and announcements, which is how a test gets an out-of-range value
  // into the settings. It is empty for kDelay, and calling an empty std::function throws, so code
  // that pokes must leave that setter out.
  std::function<void(CrossoverSettings&, int ch, int band, double v)> poke;
};

// For fields held once per instance: the channel and band arguments are accepted and ignored, so
// these setters fit the same tables as the band setters. The macro expands to an expression
// without a semicolon; the definition that uses it supplies one.
#define INSTANCE_SETTER(label, method, field)                                              \
  Setter {                                                                                 \
    label, [](Crossover& c, int, int, double v) { return c.method(static_cast<int>(v)); }, \
        [](const CrossoverSettings& s, int, int) { return static_cast<double>(s.field); }, \
        [](CrossoverSettings& s, int, int, double v) { s.field = static_cast<int>(v); }    \
  }

// For integer fields held per band. The setter is called with kLinked, which changes nothing
// further in the tables below because they start with the channel link off.
#define BAND_SETTER(label, method, field)                               \
  Setter {                                                              \
    label,                                                              \
        [](Crossover& c, int ch, int b, double v) {                     \
          return c.method(ch, b, static_cast<int>(v), kLinked);         \
        },                                                              \
        [](const CrossoverSettings& s, int ch, int b) {                 \
          return static_cast<double>(s.channels[ch].bands[b].field);    \
        },                                                              \
        [](CrossoverSettings& s, int ch, int b, double v) {             \
          s.channels[ch].bands[b].field = static_cast<std::int32_t>(v); \
        }                                                               \
  }

const Setter kBypass = INSTANCE_SETTER("bypass", SetBypass, bypass);
const Setter kMute = INSTANCE_SETTER("mute", SetMute, mute);
const Setter kLink = INSTANCE_SETTER("link", SetLinkChannels, linkChannels);
// The value counts from 1 while the ch arguments count from 0: setting 2, or 9 clamped to 2, makes
// index 1 current, and the observer is shown "channel 1".
const Setter kCurrentChannel =
    INSTANCE_SETTER("current channel", SetCurrentChannel, currentChannel);
// Counts from 1 as well, so -1 is clamped to 1 and 0 is an out-of-range value.
const Setter kCurrentBand = INSTANCE_SETTER("current band", SetCurrentBand, currentBand);
const Setter kFftFloor = INSTANCE_SETTER("fft floor", SetFftFloor, fftFloorDb);
// Not clamped: 7 is stored as 7 and also travels in the "30:7" slope list notice, which comes
// before "29:11".
const Setter kPrototype = BAND_SETTER("prototype", SetPrototype, prototype);
const Setter kKind = BAND_SETTER("kind", SetFilterKind, filterKind);
// The observer is shown six times the stored order: 8 gives 48 and -2 gives -12. The order
// 1000000000 gives 6000000000, which no longer fits in 32 bits, so the product has to be formed in
// a wider type.
const Setter kSlope = BAND_SETTER("slope", SetSlopeOrder, slopeOrder);
const Setter kPhase = BAND_SETTER("phase", SetInvertPhase, invertPhase);
const Setter kBandLock = BAND_SETTER("band lock", SetBandLock, bandLock);
const Setter kActive = BAND_SETTER("active", SetBandActive, active);

// Written out by hand because the field belongs to the channel: neither macro fits, and the band
// argument is ignored.
const Setter kMuteAll{
    "mute all",
    [](Crossover& c, int ch, int, double v) { return c.SetMuteAll(ch, static_cast<int>(v), kLinked); },
    [](const CrossoverSettings& s, int ch, int) {
      return static_cast<double>(s.channels[ch].muteAll);
    },
    [](CrossoverSettings& s, int ch, int, double v) {
      s.channels[ch].muteAll = static_cast<int>(v);
    }};
const Setter kMaster{
    "master gain", [](Crossover& c, int ch, int, double v) { return c.SetMasterGain(ch, v, kLinked); },
    [](const CrossoverSettings& s, int ch, int) { return s.channels[ch].masterGainDb; },
    [](CrossoverSettings& s, int ch, int, double v) { s.channels[ch].masterGainDb = v; }};
// Gain and the two edge frequencies stay doubles throughout, so fractions such as 4.25 and NaN
// reach the setter intact. They are called with kLockWalkAndLink rather than kLinked.
const Setter kGain{
    "band gain",
    [](Crossover& c, int ch, int b, double v) { return c.SetBandGain(ch, b, v, kLockWalkAndLink); },
    [](const CrossoverSettings& s, int ch, int b) { return s.channels[ch].bands[b].gainDb; },
    [](CrossoverSettings& s, int ch, int b, double v) { s.channels[ch].bands[b].gainDb = v; }};
const Setter kLow{
    "low frequency",
    [](Crossover& c, int ch, int b, double v) { return c.SetLowFrequency(ch, b, v, kLockWalkAndLink); },
    [](const CrossoverSettings& s, int ch, int b) { return s.channels[ch].bands[b].lowFreq; },
    [](CrossoverSettings& s, int ch, int b, double v) { s.channels[ch].bands[b].lowFreq = v; }};
const Setter kHigh{
    "high frequency",
    [](Crossover& c, int ch, int b, double v) { return c.SetHighFrequency(ch, b, v, kLockWalkAndLink); },
    [](const CrossoverSettings& s, int ch, int b) { return s.channels[ch].bands[b].highFreq; },
    [](CrossoverSettings& s, int ch, int b, double v) { s.channels[ch].bands[b].highFreq = v; }};
// The delay's field goes with its line; poking it would leave them apart, so
// the out-of-range equal case is made through the setter's own clamp below.
const Setter kDelay{"delay",
                    [](Crossover& c, int ch, int b, double v) {
                      // The setter keeps the length within 0 to 65536 samples: 70000 becomes 65536
                      // and -5 becomes 0.
                      return c.SetDelay(ch, b, static_cast<int>(v), kLinked);
                    },
                    [](const CrossoverSettings& s, int ch, int b) {
                      return static_cast<double>(s.channels[ch].bands[b].delaySamples);
                    },
                    nullptr};
// For the crossover lock the band column is the lock number 1..3.
const Setter kCrossoverLock{"crossover lock",
                            [](Crossover& c, int ch, int k, double v) {
                              return c.SetCrossoverLock(ch, k, static_cast<int>(v), kLinked);
                            },
                            [](const CrossoverSettings& s, int ch, int k) {
                              // Lock k sits at index k - 1, so lock 1 is element 0. Reading with k
                              // = 0 would index before the array.
                              return static_cast<double>(s.channels[ch].crossoverLock[k - 1]);
                            },
                            [](CrossoverSettings& s, int ch, int k, double v) {
                              s.channels[ch].crossoverLock[k - 1] = static_cast<int>(v);
                            }};

// What the host hears, in this order, when another band becomes current. The "30:0" entry carries
// the band's prototype, so the list holds only while that band still has prototype 0. It must be
// defined above kSetterCases, whose initializer copies it: namespace-scope objects in one file are
// initialized in order of definition.
const Strings kBandGroupPrototype0 = {"29:8",  "29:9",  "29:10", "29:11", "29:12",
                                      "29:15", "29:14", "29:19", "30:0",  "29:13"};

// Takes the first list by value and appends to that copy, so the shared band group list is left as
// it was.
Strings Concat(Strings a, const Strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One call and everything it should cause. A row whose band is not current expects no host notice
// but may still update the editor; most rows for the other channel expect neither.
struct SetterCase {
  const Setter* setter;
  int ch;
  int band;  // lock number for the crossover lock
  double value;
  // The field after clamping, compared exactly: a band gain of -30 is stored as -18, while 4.25
  // must come back unchanged.
  double stored;
  // Frequency, filter shape and crossover lock rows expect 2, while gain, delay, phase and
  // activity rows expect 1. A 0 is also what a call that did nothing returns, so for bypass or
  // band lock only the notices and the stored value show that the change took place.
  int result;
  Strings notices;  // host notices and slope lists, brackets left out
  Strings shown;    // observer calls
};

// A fresh instance at 48 kHz: channel 1 and band 1 current (indices 0),
// link off, nothing locked.
const SetterCase kSetterCases[] = {
    {&kBypass, 0, 0, 1, 1, 0, {"29:1"}, {"bypass 1"}},
    {&kBypass, 0, 0, 7, 1, 0, {"29:1"}, {"bypass 1"}},
    {&kMute, 0, 0, 1, 1, 0, {"29:2"}, {}},
    {&kLink, 0, 0, 1, 1, 0, {"29:3"}, {"link 1"}},
    // -4 differs from the stored 0, so it is clamped (to 0) and announced.
    {&kLink, 0, 0, -4, 0, 0, {"29:3"}, {"link 0"}},
    {&kCurrentChannel,
     0,
     0,
     2,
     2,
     1,
     Concat({"29:4", "29:6", "29:5", "29:20"}, kBandGroupPrototype0),
     {"channel 1", "spectrum", "refresh"}},
    {&kCurrentChannel,
     0,
     0,
     9,
     2,
     1,
     Concat({"29:4", "29:6", "29:5", "29:20"}, kBandGroupPrototype0),
     {"channel 1", "spectrum", "refresh"}},
    {&kCurrentBand, 0, 0, 4, 4, 0, Concat({"29:7"}, kBandGroupPrototype0), {}},
    {&kCurrentBand, 0, 0, -1, 1, 0, Concat({"29:7"}, kBandGroupPrototype0), {}},
    {&kFftFloor, 0, 0, -300, -200, 0, {"29:18"}, {"spectrum"}},
    {&kFftFloor, 0, 0, 0, -20, 0, {"29:18"}, {"spectrum"}},
    {&kMuteAll, 0, 0, 1, 1, 1, {"29:6"}, {"muteall 0 1"}},
    // The other channel's button shows it too; the host hears nothing.
    {&kMuteAll, 1, 0, 3, 1, 1, {}, {"muteall 1 1"}},
    {&kMaster, 0, 0, 12.5, 10, 1, {"29:5"}, {"master 10 10.0", "markers"}},
    {&kMaster, 0, 0, -3.14, -3.14, 1, {"29:5"}, {"master -3.14 -3.1", "markers"}},
    {&kMaster, 1, 0, -20, -10, 1, {}, {}},
    {&kGain, 0, 0, -30, -18, 1, {"29:8"}, {"gain 0 -18 -18.0"}},
    {&kGain, 0, 0, 4.25, 4.25, 1, {"29:8"}, {"gain 0 4.25 4.2"}},
    {&kGain, 0, 2, 30, 18, 1, {}, {"gain 2 18 18.0"}},
    {&kGain, 1, 0, 4, 4, 1, {}, {}},
    {&kLow, 0, 0, 3, 5, 2, {"29:9"}, {"low 0 5"}},
    {&kLow, 0, 1, 3, 5, 2, {}, {"low 1 5"}},
    {&kLow, 1, 0, 100, 100, 2, {}, {}},
    {&kHigh, 0, 0, 30000, 22000, 2, {"29:10"}, {"high 0 22000"}},
    {&kHigh, 0, 3, 30000, 22000, 2, {}, {"high 3 22000"}},
    {&kPrototype, 0, 0, 1, 1, 2, {"30:1", "29:11"}, {"prototype 0 1"}},
    // Values outside the enumeration are stored as given.
    {&kPrototype, 0, 0, 7, 7, 2, {"30:7", "29:11"}, {"prototype 0 7"}},
    {&kPrototype, 1, 0, 1, 1, 2, {}, {}},
    {&kKind, 0, 0, 4, 4, 2, {"29:12"}, {"kind 0 4", "hide 0 0 4", "graph"}},
    {&kKind, 0, 1, -9, -9, 2, {}, {"kind 1 -9", "hide 0 1 -9", "graph"}},
    {&kKind, 1, 0, 3, 3, 2, {}, {}},
    {&kSlope, 0, 0, 8, 8, 2, {"29:13"}, {"slope 0 48"}},
    {&kSlope, 0, 0, 1000000000, 1000000000, 2, {"29:13"}, {"slope 0 6000000000"}},
    {&kSlope, 0, 3, -2, -2, 2, {}, {"slope 3 -12"}},
    {&kDelay, 0, 0, 150, 150, 1, {"29:15"}, {"delay 0 150"}},
    {&kDelay, 0, 0, 70000, 65536, 1, {"29:15"}, {"delay 0 65536"}},
    {&kDelay, 0, 0, -5, 0, 1, {"29:15"}, {"delay 0 0"}},
    {&kDelay, 1, 0, 10, 10, 1, {}, {}},
    {&kPhase, 0, 0, 2, 1, 1, {"29:14"}, {"phase 0 1"}},
    {&kPhase, 0, 1, 1, 1, 1, {}, {"phase 1 1"}},
    {&kBandLock, 0, 0, 1, 1, 0, {"29:17"}, {"bandlock 0 1"}},
    {&kBandLock, 1, 0, 1, 1, 0, {}, {}},
    {&kActive, 0, 0, 0, 0, 1, {"29:19"}, {"active 0 0"}},
    {&kActive, 0, 0, -1, 0, 1, {"29:19"}, {"active 0 0"}},
    // Lock 1 joins band 1's upper edge (400 Hz) with band 2's lower edge,
    // which moves there (band 2 is not the current band: no notice 9).
    {&kCrossoverLock, 0, 1, 1, 1, 2, {"29:20"}, {"lock 1 1", "graph", "low 1 400"}},
    {&kCrossoverLock, 0, 3, 5, 1, 2, {"29:20"}, {"lock 3 1", "graph", "low 3 9000"}},
    {&kCrossoverLock, 1, 2, 1, 1, 2, {}, {}},
};

TEST(CrossoverSetters, ClampAnnounceShowAndReport) {
  for (const SetterCase& c : kSetterCases) {
    SCOPED_TRACE(std::string(c.setter->name) + " ch " + std::to_string(c.ch) + " band/lock " +
                 std::to_string(c.band) + " value " + std::to_string(c.value));
    // A new rig per row keeps the rows independent: a value stored by one row would otherwise make
    // a later equal value do nothing.
    CrossoverRig rig;
    EXPECT_EQ(c.setter->set(*rig, c.ch, c.band, c.value), c.result);
    EXPECT_EQ(c.setter->read(rig->settings(), c.ch, c.band), c.stored);
    // Whole lists are compared, so an extra, missing or reordered notice fails the row.
    EXPECT_EQ(rig.host.Notices(), c.notices);
    EXPECT_EQ(rig.observer.events, c.shown);
  }
}

struct EqualCase {
  const Setter* setter;
  int ch;
  int band;
  double outOfRange;  // written straight into the field, then set again
};

// The delay has no row because its poke is empty; it has a test of its own below. Prototype, kind
// and slope are stored without clamping, so their rows check only that an odd stored value set
// again stays silent.
const EqualCase kEqualCases[] = {
    {&kBypass, 0, 0, 5},      {&kMute, 0, 0, -2},
    {&kLink, 0, 0, 9},        {&kCurrentChannel, 0, 0, 3},
    {&kCurrentBand, 0, 0, 0}, {&kFftFloor, 0, 0, -500},
    {&kMuteAll, 1, 0, 4},     {&kMaster, 0, 0, 25},
    {&kGain, 0, 0, -40},      {&kLow, 0, 0, 2},
    {&kHigh, 0, 0, 30000},    {&kPrototype, 0, 0, 11},
    {&kKind, 0, 0, 0},        {&kSlope, 0, 0, 99},
    {&kPhase, 0, 0, 3},       {&kBandLock, 0, 0, -1},
    {&kActive, 0, 0, 2},      {&kCrossoverLock, 0, 2, 6},
};

// Traced for bypass: the field is poked to 5 and 5 is set again. Comparing first finds them equal,
// returns 0 and leaves 5. Clamping first would turn the argument into 1, see a difference from 5,
// then store and announce it.
TEST(CrossoverSetters, EqualValueDoesNothingEvenOutOfRange) {
  for (const EqualCase& c : kEqualCases) {
    SCOPED_TRACE(c.setter->name);
    CrossoverRig rig;
    // The stored value set again.
    const double stored = c.setter->read(rig->settings(), c.ch, c.band);
    EXPECT_EQ(c.setter->set(*rig, c.ch, c.band, stored), 0);
    // An out-of-range value that is already stored is not clamped.
    c.setter->poke(rig->settings(), c.ch, c.band, c.outOfRange);
    EXPECT_EQ(c.setter->set(*rig, c.ch, c.band, c.outOfRange), 0);
    EXPECT_EQ(c.setter->read(rig->settings(), c.ch, c.band), c.outOfRange);
    // Checked once for both calls, since the recorders keep collecting and the poke itself goes
    // through no setter.
    EXPECT_TRUE(rig.host.events.empty());
    EXPECT_TRUE(rig.observer.events.empty());
  }
}

TEST(CrossoverSetters, EqualDelayDoesNotResizeTheLine) {
  CrossoverRig rig;
  // A reference into the live settings, so delayLine read through it later is the pointer in force
  // at that moment.
  BandSettings& band = rig->settings().channels[0].bands[0];
  ASSERT_EQ(rig->SetDelay(0, 0, 90000, kAlone), 1);  // clamped to 65536
  // The address stands for the buffer: if the second call replaced the line, the pointer would
  // normally differ.
  const double* line = band.delayLine;
  // Drops the notices of the first call, which did change the delay.
  rig.ClearEvents();
  // Passes the stored 65536, not 90000 again: the comparison comes before the clamp, so 90000
  // would count as a new value.
  EXPECT_EQ(rig->SetDelay(0, 0, 65536, kAlone), 0);
  EXPECT_EQ(band.delayLine, line);
  EXPECT_TRUE(rig.host.events.empty());
  EXPECT_TRUE(rig.observer.events.empty());
}

// NaN compares unequal to everything, itself included, so the equal-value rule cannot stop it and
// the setters need a check of their own. Integer setters are left out because casting NaN to int
// is undefined.
TEST(CrossoverSetters, NanIsRefusedByTheRealValuedSetters) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Setter* setter : {&kMaster, &kGain, &kLow, &kHigh}) {
    SCOPED_TRACE(setter->name);
    CrossoverRig rig;
    const double before = setter->read(rig->settings(), 0, 0);
    EXPECT_EQ(setter->set(*rig, 0, 0, nan), 0);
    // Would also fail if NaN had been stored, as NaN never equals the earlier value.
    EXPECT_EQ(setter->read(rig->settings(), 0, 0), before);
    EXPECT_TRUE(rig.host.events.empty());
  }
}

// Valid are channels 0 to 1, bands 0 to 3 and locks 1 to 3, and the cases step outside on both
// sides. Only set is called, because read would index the arrays with the bad value. All cases
// share one rig, so the event checks at the end cover the whole loop.
TEST(CrossoverSetters, IndicesOutsideTheirRangesDoNothing) {
  CrossoverRig rig;
  const struct {
    const Setter* setter;
    int ch;
    int band;
  } kCases[] = {{&kMuteAll, 2, 0},       {&kMaster, -1, 0},       {&kGain, 0, 4},
                {&kLow, 0, -1},          {&kHigh, 2, 0},          {&kPrototype, 0, 4},
                {&kKind, -1, 0},         {&kSlope, 0, 7},         {&kDelay, 0, 4},
                {&kPhase, 3, 0},         {&kBandLock, 0, -2},     {&kActive, 0, 4},
                {&kCrossoverLock, 0, 0}, {&kCrossoverLock, 0, 4}, {&kCrossoverLock, 2, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.setter->name);
    EXPECT_EQ(c.setter->set(*rig, c.ch, c.band, 1), 0);
  }
  EXPECT_TRUE(rig.host.events.empty());
  EXPECT_TRUE(rig.observer.events.empty());
}

// The linear factor is 10^(dB/20): -6 dB gives about 0.5012 and 12 dB about 3.981. The tolerances
// leave room for rounding in the power function. The second gain is on the channel that is not
// current, which must be converted too.
TEST(CrossoverSetters, LinearGainsFollowTheirDecibels) {
  CrossoverRig rig;
  rig->SetMasterGain(0, -6, kAlone);
  rig->SetBandGain(1, 2, 12, kAlone);
  EXPECT_NEAR(rig->settings().channels[0].masterGainLinear, 0.501187233627272, 1e-14);
  EXPECT_NEAR(rig->settings().channels[1].bands[2].gainLinear, 3.98107170553497, 1e-13);
}

TEST(CrossoverSetters, FrequencyAndShapeSettersAskForARedesign) {
  const Setter* const kShapeSetters[] = {&kLow, &kHigh, &kPrototype, &kKind, &kSlope};
  // Paired by index with kShapeSetters. Each value has to differ from what a fresh band 2 holds,
  // or the equal-value rule would return early and the request would stay 0.
  const double kValues[] = {100, 200, 1, 1, 2};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kShapeSetters[i]->name);
    CrossoverRig rig;
    BandSettings& band = rig->settings().channels[1].bands[1];
    // Cleared by hand so that the 1 expected below can come only from the setter.
    band.design.redesignRequested = 0;
    kShapeSetters[i]->set(*rig, 1, 1, kValues[i]);
    // The setter only raises the request. DesignBandFilters acts on it later and skips a band
    // whose request is 0, so a setter that forgot it would leave the old filter running.
    EXPECT_EQ(band.design.redesignRequested, 1);
  }
}

}  // namespace
}  // namespace trivo::crossover_test

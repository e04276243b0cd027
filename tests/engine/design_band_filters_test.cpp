// Installing the band designs: the critical-change bracket per band, the
// previous design kept for the crossfade, and the cases that only re-install
// or keep the design. Filters are checked by running an impulse through the
// running chains against a direct-form reference of the expected taps.
#include "engine/design_band_filters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/design/band_design.h"
#include "engine/warm_start.h"
#include "engine/primitives/section_cascade.h"
#include "support/chain_memory.h"

namespace trivo {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kImpulseLength = 64;
constexpr int kOrder = 4;  // taps per recorded section: b0..b4, a0..a4

// Records the bracket as "131"/"132" and lets a test look at the settings
// when a bracket opens and closes.
class BracketRecorder : public HostPort {
 public:
  void ParameterChanged(std::int32_t index) override {
    events.push_back("29:" + std::to_string(index));
  }
  void BeginCriticalChange() override {
    events.push_back("131");
    ++depth;
    deepest = std::max(deepest, depth);
    if (onBegin) onBegin();
  }
  void EndCriticalChange() override {
    if (onEnd) onEnd();
    events.push_back("132");
    --depth;
  }
  void SlopeListChanged(std::int32_t prototype) override {
    events.push_back("30:" + std::to_string(prototype));
  }

  // True when the events are exactly `pairs` bracket pairs, none nested.
  bool IsPairs(int pairs) const {
    if (static_cast<int>(events.size()) != 2 * pairs || deepest > 1) return false;
    for (int i = 0; i < pairs; ++i)
      if (events[2 * i] != "131" || events[2 * i + 1] != "132") return false;
    return true;
  }

  std::vector<std::string> events;
  int depth = 0;
  int deepest = 0;
  std::function<void()> onBegin;
  std::function<void()> onEnd;
};

struct BandSetup {
  int kind, prototype, order;
  double f1, f2;
};

class DesignBandFiltersTest : public testing::Test {
 protected:
  DesignBandFiltersTest() : settings_(std::make_unique<CrossoverSettings>()) {
    // Every band a plain design unless a test changes it, and each band has
    // sounded since Start, so that a changed design fades.
    for (int c = 0; c < kChannelCount; ++c)
      for (int b = 0; b < kBandCount; ++b) {
        Setup(c, b, {kLowPass, kLinkwitzRiley, 4, 100.0, 1000.0});
        Design(c, b).filteredSinceStart = 1;
      }
  }

  BandSettings& Band(int c, int b) { return settings_->channels[c].bands[b]; }
  BandFilterDesign& Design(int c, int b) { return Band(c, b).design; }

  void Setup(int c, int b, const BandSetup& s) {
    BandSettings& band = Band(c, b);
    band.filterKind = s.kind;
    band.prototype = s.prototype;
    band.slopeOrder = s.order;
    band.lowFreq = s.f1;
    band.highFreq = s.f2;
  }

  void Run(int sampleRate = kSampleRate) { DesignBandFilters(*settings_, sampleRate, host_); }

  std::unique_ptr<CrossoverSettings> settings_;
  BracketRecorder host_;
};

// Impulse response of a running chain from rest.
std::vector<double> ImpulseThrough(const SectionCascade& chain) {
  std::vector<double> x(kImpulseLength, 0.0);
  x[0] = 1.0;
  CascadeMemory rest;
  CascadeFilterInPlace(x.data(), kImpulseLength, chain, rest);
  return x;
}

// The same by the direct-form difference equation of the taps.
std::vector<double> ReferenceImpulse(const FilterSection* sections, int count) {
  std::vector<long double> x(kImpulseLength, 0.0L);
  x[0] = 1.0L;
  for (int s = 0; s < count; ++s) {
    std::vector<long double> y(kImpulseLength, 0.0L);
    for (int n = 0; n < kImpulseLength; ++n) {
      long double acc = 0.0L;
      for (int k = 0; k <= kOrder && k <= n; ++k) acc += sections[s].b[k] * x[n - k];
      for (int k = 1; k <= kOrder && k <= n; ++k) acc -= sections[s].a[k] * y[n - k];
      y[n] = acc / sections[s].a[0];
    }
    x = y;
  }
  return std::vector<double>(x.begin(), x.end());
}

void ExpectSameResponse(const std::vector<double>& got, const std::vector<double>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t n = 0; n < got.size(); ++n) EXPECT_NEAR(got[n], expected[n], 1e-12) << "sample " << n;
}

bool SameSection(const FilterSection& x, const FilterSection& y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

TEST_F(DesignBandFiltersTest, EachBandGetsItsOwnDesignInsideOneBracket) {
  const BandSetup setups[kBandCount] = {{kLowPass, kButterworth, 5, 5.0, 250.0},
                                        {kBandPass, kLinkwitzRiley, 8, 250.0, 1200.0},
                                        {kBandPass, kBessel, 3, 1200.0, 5000.0},
                                        {kHighPass, kBessel, 2, 5000.0, 22000.0}};
  for (int c = 0; c < kChannelCount; ++c)
    for (int b = 0; b < kBandCount; ++b) Setup(c, b, setups[(b + c) % kBandCount]);

  // At the k-th bracket the k-th band, in channel-then-band order, changes
  // only between its opening and its closing.
  int opened = 0, closed = 0;
  host_.onBegin = [&] {
    const BandFilterDesign& d = Design(opened / kBandCount, opened % kBandCount);
    EXPECT_EQ(d.crossfadePending, 0) << "band " << opened << " changed before its bracket";
    EXPECT_EQ(d.sectionCount, 0);
    ++opened;
  };
  host_.onEnd = [&] {
    EXPECT_EQ(Design(closed / kBandCount, closed % kBandCount).crossfadePending, 1);
    ++closed;
  };
  Run();
  EXPECT_TRUE(host_.IsPairs(kChannelCount * kBandCount));

  for (int c = 0; c < kChannelCount; ++c)
    for (int b = 0; b < kBandCount; ++b) {
      SCOPED_TRACE(testing::Message() << "channel " << c << " band " << b);
      const BandSetup& s = setups[(b + c) % kBandCount];
      const BandDesign expected = DesignBand(s.kind, s.prototype, s.order, s.f1, s.f2, kSampleRate);
      const BandFilterDesign& d = Design(c, b);
      ASSERT_EQ(d.sectionCount, expected.sectionCount);
      for (int i = 0; i < d.sectionCount; ++i)
        EXPECT_TRUE(SameSection(d.sectionTaps[i], expected.sections[i])) << i;
      ExpectSameResponse(ImpulseThrough(d.currentChain),
                         ReferenceImpulse(expected.sections, expected.sectionCount));
      EXPECT_EQ(d.previousSectionCount, 0);
      EXPECT_EQ(d.crossfadePending, 1);
    }
}

// Two calls without a processed block between them: the outgoing design
// stays the one that sounded, the design of the first call never did.
TEST_F(DesignBandFiltersTest, SecondCallBeforeTheFadeKeepsTheDesignThatSounded) {
  Setup(1, 2, {kLowPass, kButterworth, 5, 100.0, 900.0});
  Run();
  FilterSection first[kMaxSections];
  std::memcpy(first, Design(1, 2).sectionTaps, sizeof first);
  const int firstCount = Design(1, 2).sectionCount;
  ASSERT_EQ(firstCount, 3);
  Design(1, 2).crossfadePending = 0;  // the first design sounds

  Setup(1, 2, {kHighPass, kBessel, 3, 2000.0, 3000.0});
  Run();
  Setup(1, 2, {kBandPass, kLinkwitzRiley, 8, 300.0, 3000.0});
  host_.events.clear();
  Run();
  EXPECT_TRUE(host_.IsPairs(1));  // the one band whose design changed
  const BandFilterDesign& d = Design(1, 2);
  EXPECT_EQ(d.previousSectionCount, firstCount);
  EXPECT_EQ(d.crossfadePending, 1);
  ExpectSameResponse(ImpulseThrough(d.previousChain), ReferenceImpulse(first, firstCount));
  const BandDesign third = DesignBand(kBandPass, kLinkwitzRiley, 8, 300.0, 3000.0, kSampleRate);
  ASSERT_EQ(d.sectionCount, 4);
  ExpectSameResponse(ImpulseThrough(d.currentChain), ReferenceImpulse(third.sections, 4));
}

// "Design unchanged", and a design equal to the installed one, change
// nothing: no bracket, the previous design left as it was, no crossfade.
TEST_F(DesignBandFiltersTest, UnchangedDesignKeepsTheInstalledSections) {
  Setup(0, 1, {kBandPass, kLinkwitzRiley, 4, 500.0, 2000.0});
  Run();
  const BandDesign installed = DesignBand(kBandPass, kLinkwitzRiley, 4, 500.0, 2000.0, kSampleRate);
  const BandSetup unchangedCases[] = {{0, kButterworth, 3, 800.0, 1600.0},
                                      {kLowPass, 7, 4, 800.0, 1600.0},
                                      {11, kLinkwitzRiley, 4, 800.0, 1600.0},
                                      {kBandPass, kLinkwitzRiley, 4, 500.0, 2000.0}};
  for (const BandSetup& s : unchangedCases) {
    SCOPED_TRACE(testing::Message() << s.kind << " " << s.prototype << " " << s.order);
    Setup(0, 1, s);
    Design(0, 1).crossfadePending = 0;  // as after a processed block
    host_.events.clear();
    Run();
    EXPECT_TRUE(host_.IsPairs(0));
    const BandFilterDesign& d = Design(0, 1);
    EXPECT_EQ(d.sectionCount, 2);
    EXPECT_EQ(d.previousSectionCount, 0);  // still what the first design replaced
    EXPECT_EQ(d.crossfadePending, 0);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(SameSection(d.sectionTaps[i], installed.sections[i]));
    ExpectSameResponse(ImpulseThrough(d.currentChain), ReferenceImpulse(installed.sections, 2));
  }
}

// Before a band has filtered a block since Start, a changed design is
// installed alone: nothing of the old one has sounded, so nothing fades.
TEST_F(DesignBandFiltersTest, BandThatHasNotSoundedTakesTheDesignWithoutAFade) {
  Design(1, 3).filteredSinceStart = 0;
  Setup(1, 3, {kHighPass, kButterworth, 3, 2000.0, 2000.0});
  Run();
  const BandDesign expected = DesignBand(kHighPass, kButterworth, 3, 2000.0, 2000.0, kSampleRate);
  const BandFilterDesign& d = Design(1, 3);
  EXPECT_EQ(d.sectionCount, expected.sectionCount);
  EXPECT_EQ(d.crossfadePending, 0);
  ExpectSameResponse(ImpulseThrough(d.currentChain),
                     ReferenceImpulse(expected.sections, expected.sectionCount));
  EXPECT_EQ(Design(1, 2).crossfadePending, 1);
}

// Slots a design does not list keep their taps, while the chain runs only the
// new design; All Pass differs by prototype.
TEST_F(DesignBandFiltersTest, UnlistedSlotsKeepTheirTaps) {
  Setup(0, 0, {kBandPass, kLinkwitzRiley, 6, 400.0, 4000.0});
  Run();
  const BandDesign wide = DesignBand(kBandPass, kLinkwitzRiley, 6, 400.0, 4000.0, kSampleRate);

  // Linkwitz-Riley low pass installs slots 0 and 1 only.
  BandFilterDesign& d = Design(0, 0);
  d.crossfadePending = 0;  // each fade runs before the next change
  Setup(0, 0, {kLowPass, kLinkwitzRiley, 4, 5.0, 800.0});
  Run();
  EXPECT_EQ(d.sectionCount, 2);
  for (int i = 2; i < 4; ++i) EXPECT_TRUE(SameSection(d.sectionTaps[i], wide.sections[i])) << i;
  ExpectSameResponse(ImpulseThrough(d.currentChain), ReferenceImpulse(d.sectionTaps, 2));

  // Butterworth All Pass: count 0, stored taps left alone, nothing runs.
  FilterSection before[kMaxSections];
  std::memcpy(before, d.sectionTaps, sizeof before);
  d.crossfadePending = 0;
  Setup(0, 0, {kAllPass, kButterworth, 4, 5.0, 800.0});
  Run();
  EXPECT_EQ(d.sectionCount, 0);
  EXPECT_EQ(d.previousSectionCount, 2);
  EXPECT_EQ(std::memcmp(before, d.sectionTaps, sizeof before), 0);
  std::vector<double> impulse(kImpulseLength, 0.0);
  impulse[0] = 1.0;
  ExpectSameResponse(ImpulseThrough(d.currentChain), impulse);

  // Linkwitz-Riley All Pass: identity in all four slots, count 0.
  d.crossfadePending = 0;
  Setup(0, 0, {kAllPass, kLinkwitzRiley, 4, 5.0, 800.0});
  Run();
  EXPECT_EQ(d.sectionCount, 0);
  EXPECT_EQ(d.previousSectionCount, 0);
  const FilterSection identity = FilterSection::Identity();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(SameSection(d.sectionTaps[i], identity)) << i;
  ExpectSameResponse(ImpulseThrough(d.currentChain), impulse);
}

// Without a valid sample rate nothing changes; each band still has its bracket.
TEST_F(DesignBandFiltersTest, NoSampleRateChangesNothing) {
  const BandDesign stored = DesignBand(kBandPass, kButterworth, 6, 300.0, 3000.0, kSampleRate);
  for (int sampleRate : {0, -1, -48000}) {
    SCOPED_TRACE(sampleRate);
    BandFilterDesign& d = Design(1, 3);
    std::memcpy(d.sectionTaps, stored.sections, sizeof d.sectionTaps);
    d.currentChain = stored.running;
    d.sectionCount = 3;
    d.previousSectionCount = 1;
    d.crossfadePending = 0;
    host_.events.clear();
    Run(sampleRate);
    EXPECT_TRUE(host_.IsPairs(kChannelCount * kBandCount));
    EXPECT_EQ(d.sectionCount, 3);
    EXPECT_EQ(d.previousSectionCount, 1);
    EXPECT_EQ(d.crossfadePending, 0);
    EXPECT_EQ(std::memcmp(d.sectionTaps, stored.sections, sizeof d.sectionTaps), 0);
    ExpectSameResponse(ImpulseThrough(d.currentChain), ReferenceImpulse(stored.sections, 3));
    // The previous chain is not touched: still empty.
    EXPECT_EQ(d.previousChain.count, 0);
    for (int c = 0; c < kChannelCount; ++c)
      for (int b = 0; b < kBandCount; ++b) EXPECT_EQ(Design(c, b).crossfadePending, 0);
  }
}

TEST_F(DesignBandFiltersTest, BandWithoutARedesignRequestIsSkipped) {
  Design(0, 3).redesignRequested = 0;
  Design(1, 0).redesignRequested = 0;
  Run();
  EXPECT_TRUE(host_.IsPairs(kChannelCount * kBandCount - 2));
  for (const BandFilterDesign* d : {&Design(0, 3), &Design(1, 0)}) {
    EXPECT_EQ(d->sectionCount, 0);
    EXPECT_EQ(d->crossfadePending, 0);
    EXPECT_TRUE(SameSection(d->sectionTaps[0], FilterSection{}));
  }
  EXPECT_EQ(Design(0, 2).sectionCount, 2);
}

// A changed design hands the running filter with its own memories to the
// fade as the outgoing one; the incoming one starts from rest and is to be
// warmed up on the input when it fades in. An unchanged design, and a band
// that has not sounded, leave the outgoing memories alone.
TEST_F(DesignBandFiltersTest, InstallationHandsTheMemoriesToTheOutgoingFilter) {
  Run();
  BandFilterDesign& d = Design(0, 2);
  d.crossfadePending = 0;
  const CascadeMemory sounding = test::NumberedMemory();
  d.currentMemory = sounding;
  const SectionCascade before = d.currentChain;
  Setup(0, 2, {kHighPass, kButterworth, 8, 30.0, 1000.0});
  Run();
  EXPECT_TRUE(test::SameMemory(d.previousMemory, sounding));
  EXPECT_EQ(std::memcmp(&d.previousChain, &before, sizeof before), 0);
  EXPECT_TRUE(test::MemoryIsZero(d.currentMemory));
  EXPECT_EQ(d.warmStartLength, WarmStartLength(d.currentChain));
  EXPECT_GT(d.warmStartLength, 1000);  // a 30 Hz high pass forgets slowly

  // The same settings again: nothing is touched.
  d.crossfadePending = 0;
  d.currentMemory = sounding;
  CascadeMemory previous = sounding;
  for (double& m : previous.d0) m = -m;
  d.previousMemory = previous;
  Run();
  Run(0);
  EXPECT_TRUE(test::SameMemory(d.currentMemory, sounding));
  EXPECT_TRUE(test::SameMemory(d.previousMemory, previous));

  // A band that has not sounded since Start: no fade, no warm start.
  d.filteredSinceStart = 0;
  Setup(0, 2, {kLowPass, kBessel, 4, 30.0, 1000.0});
  Run();
  EXPECT_EQ(d.crossfadePending, 0);
  EXPECT_EQ(d.warmStartLength, 0);
  EXPECT_TRUE(test::SameMemory(d.previousMemory, previous));
}

// A count outside 0..4 in the band record never reaches past the four states.
TEST_F(DesignBandFiltersTest, CountsOutsideTheFourSlotsAreBounded) {
  BandFilterDesign& d = Design(1, 1);
  d.sectionCount = 9;
  Run(0);
  EXPECT_TRUE(host_.IsPairs(kChannelCount * kBandCount));
  d.sectionCount = 9;
  Run();
  EXPECT_EQ(d.previousSectionCount, kMaxSections);
  EXPECT_EQ(d.sectionCount, 2);
  d.sectionCount = -3;
  d.crossfadePending = 0;  // as after the fade's block
  Run();
  EXPECT_EQ(d.previousSectionCount, 0);
}

}  // namespace
}  // namespace trivo

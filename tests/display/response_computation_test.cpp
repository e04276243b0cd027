// The response curves against closed-form filter responses: band magnitudes
// at the grid, gain and polarity, delay in the total, inactive bands, the
// grid's range per sample rate, and the live filters left alone.
#include "display/response_computation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "display/grid_sample_rate.h"
#include "engine/primitives/section_cascade.h"
#include "support/graph_analytic.h"
#include "support/graph_host_recorder.h"

namespace trivo::graph_test {
namespace {

constexpr double kRate = 48000;
constexpr int kCrossoverGridPoint = 90;  // about 1372 Hz
const double kPi = std::acos(-1.0);

// The crossover lies exactly on a grid point, so a curve's value there can be read directly by
// index.
double CrossoverHz() { return std::pow(10.0, GridLog10Hz(kCrossoverGridPoint)); }

// Each test gets its own crossover, grid and computation, as GoogleTest builds a new fixture
// object for every test. The usual path is to set up a split, call Run, and compare the returned
// curves with a closed form or with an earlier Run.
class ResponseComputationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    computation_ = std::make_unique<ResponseComputation>();
    FillFrequencyGrid(grid_, kRate);
  }

  Crossover& crossover() { return *rig_.crossover; }
  // The live settings of channel 0, the same ones the setters change, not a copy.
  ChannelSettings& left() { return crossover().settings().channels[0]; }

  // Band 1 low pass and band 4 high pass meeting at the crossover frequency,
  // bands 2 and 3 off, both with the prototype and order given.
  void TwoWaySplit(int prototype, int order) {
    Crossover& x = crossover();
    x.SetBandActive(0, 1, 0, kAlone);
    x.SetBandActive(0, 2, 0, kAlone);
    // Only bands 1 and 4 are touched. Their filter kinds are not set here, so the split relies on
    // the defaults, low pass for the first and high pass for the last.
    for (int band : {0, 3}) {
      x.SetPrototype(0, band, prototype, kAlone);
      x.SetSlopeOrder(0, band, order, kAlone);
    }
    x.SetHighFrequency(0, 0, CrossoverHz(), kAlone);
    x.SetLowFrequency(0, 3, CrossoverHz(), kAlone);
    // The design comes last because it has to see the prototype, order and frequency of both bands
    // together.
    x.DesignBandFilters();
  }

  // Curves are returned by value, so a test can keep one result while it changes the settings and
  // runs again.
  ResponseCurves Run(bool withTotal = true) {
    ResponseCurves curves;
    computation_->Run(left(), grid_, withTotal, curves);
    return curves;
  }

  // Grid points whose bin is far enough from 0 that interpolating dB values
  // between neighbouring bins is accurate.
  bool Comparable(int i) const { return grid_.gridBins[i] >= 16.0; }

  GraphCrossoverRig rig_{static_cast<int>(kRate)};
  FrequencyGrid grid_;
  std::unique_ptr<ResponseComputation> computation_;
};

struct SplitCase {
  const char* name;
  int prototype;
  int order;
  // Linkwitz-Riley halves the amplitude at the crossover, 20 log10(0.5) = -6.0206 dB. Butterworth
  // halves the power, which gives -3.0103 dB.
  double crossoverDb;  // each band's level at the crossover frequency
};

class ResponseSplitTest : public ResponseComputationTest,
                          public ::testing::WithParamInterface<SplitCase> {};

// Checks the level at the crossover first, where the value is known without any filter formula,
// and then follows both slopes across the grid.
TEST_P(ResponseSplitTest, BandCurvesFollowTheClosedFormMagnitude) {
  const SplitCase& c = GetParam();
  TwoWaySplit(c.prototype, c.order);
  const ResponseCurves curves = Run();
  ASSERT_EQ(curves.count, 140) << "to the plot's right edge, 20 kHz";
  ASSERT_TRUE(curves.bandComputed[0]);
  ASSERT_TRUE(curves.bandComputed[3]);
  EXPECT_FALSE(curves.bandComputed[1]);
  EXPECT_FALSE(curves.bandComputed[2]);

  EXPECT_NEAR(curves.band[0][kCrossoverGridPoint], c.crossoverDb, 0.02);
  EXPECT_NEAR(curves.band[3][kCrossoverGridPoint], c.crossoverDb, 0.02);

  int compared = 0;
  for (int i = 0; i < curves.count; ++i) {
    if (!Comparable(i)) continue;
    const double f = std::pow(10.0, GridLog10Hz(i));
    const bool lr = c.prototype == kLinkwitzRiley;
    const double low = Db(lr ? LinkwitzRiley(Pass::kLow, c.order, CrossoverHz(), f, kRate)
                             : Butterworth(Pass::kLow, c.order, CrossoverHz(), f, kRate));
    const double high = Db(lr ? LinkwitzRiley(Pass::kHigh, c.order, CrossoverHz(), f, kRate)
                              : Butterworth(Pass::kHigh, c.order, CrossoverHz(), f, kRate));
    // Only the upper 50 dB of each slope is compared, and each band is judged separately, since
    // one is falling where the other passes.
    if (low > -50) {
      EXPECT_NEAR(curves.band[0][i], low, 0.05) << "low pass at " << f << " Hz";
      ++compared;
    }
    if (high > -50) {
      EXPECT_NEAR(curves.band[3][i], high, 0.05) << "high pass at " << f << " Hz";
      ++compared;
    }
  }
  // Guards against a loop that skips everything and still passes. Both bands add to the count, so
  // one grid point can contribute two.
  EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Prototypes, ResponseSplitTest,
    ::testing::Values(SplitCase{"LinkwitzRiley12", kLinkwitzRiley, 2, -6.0206},
                      SplitCase{"LinkwitzRiley24", kLinkwitzRiley, 4, -6.0206},
                      SplitCase{"LinkwitzRiley48", kLinkwitzRiley, 8, -6.0206},
                      SplitCase{"Butterworth12", kButterworth, 2, -3.0103},
                      SplitCase{"Butterworth24", kButterworth, 4, -3.0103}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// The total of a Linkwitz-Riley split is the complex sum of the two bands,
// with the high band's polarity and delay.
struct TotalCase {
  const char* name;
  int order;
  int invertHigh;
  // Applied to band 4 alone, so it changes the phase between the bands and not just the arrival of
  // both.
  int delayHigh;  // samples
};

class ResponseTotalTest : public ResponseComputationTest,
                          public ::testing::WithParamInterface<TotalCase> {};

// Runs the same split before and after changing the high band's polarity and delay. The second
// total is compared with a sum of closed forms, and the first result shows that the band's own
// curve did not move.
TEST_P(ResponseTotalTest, TotalIsTheComplexSumOfTheBands) {
  const TotalCase& c = GetParam();
  TwoWaySplit(kLinkwitzRiley, c.order);
  const ResponseCurves plain = Run();
  crossover().SetInvertPhase(0, 3, c.invertHigh, kAlone);
  crossover().SetDelay(0, 3, c.delayHigh, kAlone);
  const ResponseCurves curves = Run();
  ASSERT_TRUE(curves.totalComputed);

  int compared = 0;
  for (int i = 0; i < curves.count; ++i) {
    if (!Comparable(i)) continue;
    const double f = std::pow(10.0, GridLog10Hz(i));
    // A delay of d samples turns the phase by f * d / rate of a full circle. With 100 samples, 240
    // Hz is turned by half a circle and changes sign, while 480 Hz is turned by a whole one and is
    // unchanged.
    const std::complex<double> delay = std::polar(1.0, -2.0 * kPi * f * c.delayHigh / kRate);
    const double sign = c.invertHigh ? -1.0 : 1.0;
    const std::complex<double> total =
        LinkwitzRiley(Pass::kLow, c.order, CrossoverHz(), f, kRate) +
        sign * delay * LinkwitzRiley(Pass::kHigh, c.order, CrossoverHz(), f, kRate);
    // Close to a cancellation a tiny error in either band becomes a large one in dB, so deep
    // points of the total are left out.
    if (Db(total) > -30) {
      EXPECT_NEAR(curves.total[i], Db(total), 0.1) << "total at " << f << " Hz";
      ++compared;
    }
    // Polarity and delay leave the band's own magnitude alone.
    if (plain.band[3][i] > -60) {
      EXPECT_NEAR(curves.band[3][i], plain.band[3][i], 1e-6) << f;
    }
  }
  // Here a grid point counts at most once, hence a lower threshold than for the two separate
  // slopes.
  EXPECT_GT(compared, 60);
}

INSTANTIATE_TEST_SUITE_P(
    Splits, ResponseTotalTest,
    ::testing::Values(TotalCase{"Order4InPhaseIsFlat", 4, 0, 0},
                      TotalCase{"Order2InvertedIsFlat", 2, 1, 0},
                      TotalCase{"Order2InPhaseHasANotch", 2, 0, 0},
                      TotalCase{"Order4HighBandDelayed100", 4, 0, 100},
                      TotalCase{"Order4HighBandInvertedAndDelayed37", 4, 1, 37}),
    [](const ::testing::TestParamInfo<TotalCase>& info) { return std::string(info.param.name); });

TEST_F(ResponseComputationTest, InPhaseSecondOrderSplitCancelsAtTheCrossover) {
  TwoWaySplit(kLinkwitzRiley, 2);
  // At the crossover both second-order outputs have half the amplitude, one a quarter turn behind
  // the input and the other a quarter turn ahead. They are therefore opposite and cancel; the
  // limit is finite because the computed sum need not be exactly zero.
  EXPECT_LT(Run().total[kCrossoverGridPoint], -30.0);
}

TEST_F(ResponseComputationTest, GainsShiftTheBandCurveByTheirSumInDb) {
  TwoWaySplit(kLinkwitzRiley, 4);
  const ResponseCurves before = Run();
  // Band 1 gets both gains, 6 - 3.5 = 2.5 dB, while band 4 gets only the master gain of -3.5 dB.
  crossover().SetBandGain(0, 0, 6.0, kAlone);
  crossover().SetMasterGain(0, -3.5, kAlone);
  const ResponseCurves after = Run();
  // Well above the 1e-18 guard, a gain is an exact shift in dB.
  for (int i = 0; i < after.count; ++i) {
    if (before.band[0][i] > -150) {
      EXPECT_NEAR(after.band[0][i] - before.band[0][i], 2.5, 1e-6) << "grid point " << i;
    }
    if (before.band[3][i] > -150) {
      EXPECT_NEAR(after.band[3][i] - before.band[3][i], -3.5, 1e-6) << "grid point " << i;
    }
  }
}

// With band 4 switched off, band 1 is the only one left, so the total must repeat its curve at
// every point.
TEST_F(ResponseComputationTest, InactiveBandAddsNothingToTheTotal) {
  TwoWaySplit(kLinkwitzRiley, 4);
  crossover().SetBandActive(0, 3, 0, kAlone);
  const ResponseCurves curves = Run();
  EXPECT_FALSE(curves.bandComputed[3]);
  for (int i = 0; i < curves.count; ++i) EXPECT_DOUBLE_EQ(curves.total[i], curves.band[0][i]) << i;
}

TEST_F(ResponseComputationTest, DelayLongerThanATransformKeepsTheBand) {
  TwoWaySplit(kLinkwitzRiley, 4);
  const ResponseCurves plain = Run();
  // Band 1 goes off so that the total holds band 4 alone. The earlier result still serves as
  // reference, because only its band 4 curve is read.
  crossover().SetBandActive(0, 0, 0, kAlone);
  // This delay is eight times the 8192 points that the grid's bins are based on. It may only turn
  // the phase, so the magnitude has to stay the same.
  crossover().SetDelay(0, 3, 65536, kAlone);
  const ResponseCurves curves = Run();
  ASSERT_TRUE(curves.bandComputed[3]);
  // A lone band's total is the band, delayed or not.
  for (int i = 0; i < curves.count; ++i) {
    EXPECT_NEAR(curves.band[3][i], plain.band[3][i], 1e-12) << i;
    EXPECT_NEAR(curves.total[i], plain.band[3][i], 1e-9) << i;
  }
}

TEST_F(ResponseComputationTest, TotalIsSkippedWhenNotWanted) {
  TwoWaySplit(kLinkwitzRiley, 4);
  EXPECT_FALSE(Run(false).totalComputed);
}

// Every current-chain memory of the channel, read out.
std::vector<double> Memories(ChannelSettings& channel) {
  // Every section is copied whether or not the design uses it, in a fixed order, so two lists can
  // be compared directly.
  std::vector<double> all;
  for (BandSettings& band : channel.bands) {
    const CascadeMemory& m = band.design.currentMemory;
    all.insert(all.end(), m.d0, m.d0 + kMaxCascadeSections);
    all.insert(all.end(), m.d1, m.d1 + kMaxCascadeSections);
  }
  return all;
}

TEST_F(ResponseComputationTest, LiveFiltersAreLeftAloneWithoutABracket) {
  // Memories as a running filter leaves them: arbitrary values in every section.
  double value = 0.123456789;
  for (BandSettings& band : left().bands) {
    for (int k = 0; k < kMaxCascadeSections; ++k) {
      band.design.currentMemory.d0[k] = value;
      band.design.currentMemory.d1[k] = -value / 3;
      // The factor gives each section a different value with alternating sign, 0.123, -0.169,
      // 0.232 and so on. Cleared, swapped or overwritten memories would therefore show up in the
      // comparison.
      value *= -1.37;
    }
  }
  const std::vector<double> before = Memories(left());
  // Cleared so that only brackets opened by Run are counted.
  rig_.host.begins = rig_.host.ends = 0;
  Run();
  // Nothing of the running filters is touched, so Process is never held up.
  EXPECT_EQ(rig_.host.begins, 0);
  EXPECT_EQ(rig_.host.ends, 0);
  // Exact comparison: saving the memories and restoring them with rounding would fail as well.
  EXPECT_EQ(Memories(left()), before);
}

TEST_F(ResponseComputationTest, ResponseDoesNotDependOnTheLiveMemories) {
  TwoWaySplit(kLinkwitzRiley, 4);
  const ResponseCurves quiet = Run();
  // Large leftover values, for example 2.5 and -0.5 in section 2. If Run started from them, their
  // decay would add to the response and the two curves would differ.
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    left().bands[0].design.currentMemory.d0[k] = 0.5 + k;
    left().bands[0].design.currentMemory.d1[k] = -0.25 * k;
  }
  const ResponseCurves busy = Run();
  for (int i = 0; i < quiet.count; ++i) EXPECT_DOUBLE_EQ(busy.band[0][i], quiet.band[0][i]) << i;
}

// A rate and the last grid index that it allows, including rates of zero and below, for which the
// index must fall back to 0.
struct GridCase {
  double rate;
  int lastIndex;
};

class GridRangeTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridRangeTest, LastIndexIsTheOneBeforeTheFirstPointAboveHalfTheRate) {
  FrequencyGrid grid;
  FillFrequencyGrid(grid, GetParam().rate);
  EXPECT_EQ(grid.firstIndex, 0);
  EXPECT_EQ(grid.lastIndex, GetParam().lastIndex);
  // At 48 kHz this is 139, one less than the 140 points that the response curves hold at that
  // rate.
  EXPECT_EQ(GridCurvePointCount(grid), GetParam().lastIndex);
  for (int i : {0, 57, 139}) {
    EXPECT_NEAR(grid.frequencyGrid[i], GridLog10Hz(i), 1e-12);
    // The frequencies are checked for every rate, but a bin number divides by the rate and has a
    // meaning only for positive ones.
    if (GetParam().rate > 0) {
      // A bin is the frequency times 8192 over the rate: 20 kHz at 48 kHz gives about 3413.3. The
      // tolerance is relative because bins grow by orders of magnitude along the grid.
      EXPECT_NEAR(grid.gridBins[i], std::pow(10.0, GridLog10Hz(i)) * 8192 / GetParam().rate,
                  1e-9 * grid.gridBins[i]);
    }
  }
}

// 20 kHz lies below half of 48 and 44.1 kHz; 16 kHz lies between grid
// points 134 (15.3 kHz) and 135 (16.1 kHz), 11025 Hz between 128 and 129.
INSTANTIATE_TEST_SUITE_P(Rates, GridRangeTest,
                         ::testing::Values(GridCase{48000, 139}, GridCase{44100, 139},
                                           GridCase{32000, 134}, GridCase{22050, 128},
                                           GridCase{0, 0}, GridCase{-44100, 0}));

}  // namespace
}  // namespace trivo::graph_test

// The response curves against the closed-form responses of the filters the
// bands run, at every grid frequency: band curves and the total within
// 0.01 dB for steep slopes at low crossovers, at rates up to 192 kHz, with
// delays up to the longest line (65,536 samples) and polarity; and the
// curves reaching the plot's right edge at every rate that has 20 kHz.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "display/grid_sample_rate.h"
#include "display/response_computation.h"
#include "support/graph_analytic.h"
#include "support/graph_host_recorder.h"

namespace trivo::graph_test {
namespace {

const double kPi = std::acos(-1.0);
constexpr double kToleranceDb = 0.01;

struct AccuracyCase {
  const char* name;
  int rate;
  int prototype;  // Linkwitz-Riley or Butterworth
  int order;
  double crossoverHz;
  int highDelay;  // samples, band 4
  int highInverted;
  int points;  // grid points the curves get
};

class ResponseAccuracyTest : public ::testing::TestWithParam<AccuracyCase> {};

std::complex<double> Analytic(const AccuracyCase& c, Pass pass, double f) {
  return c.prototype == kLinkwitzRiley ? LinkwitzRiley(pass, c.order, c.crossoverHz, f, c.rate)
                                       : Butterworth(pass, c.order, c.crossoverHz, f, c.rate);
}

TEST_P(ResponseAccuracyTest, CurvesAreTheClosedFormResponseAtEveryGridFrequency) {
  const AccuracyCase& c = GetParam();
  GraphCrossoverRig rig(c.rate);
  Crossover& x = *rig.crossover;
  // Band 1 a low pass and band 4 a high pass at the crossover; 2 and 3 off.
  x.SetBandActive(0, 1, 0, kAlone);
  x.SetBandActive(0, 2, 0, kAlone);
  for (int band : {0, 3}) {
    x.SetPrototype(0, band, c.prototype, kAlone);
    x.SetSlopeOrder(0, band, c.order, kAlone);
  }
  x.SetHighFrequency(0, 0, c.crossoverHz, kAlone);
  x.SetLowFrequency(0, 3, c.crossoverHz, kAlone);
  x.SetDelay(0, 3, c.highDelay, kAlone);
  x.SetInvertPhase(0, 3, c.highInverted, kAlone);
  x.DesignBandFilters();
  FrequencyGrid grid;
  FillFrequencyGrid(grid, c.rate);
  ResponseComputation computation;
  ResponseCurves curves;
  computation.Run(x.settings().channels[0], grid, true, curves);

  ASSERT_EQ(curves.count, c.points);
  const double sign = c.highInverted ? -1.0 : 1.0;
  int totalCompared = 0;
  for (int i = 0; i < curves.count; ++i) {
    const double f = std::pow(10.0, GridLog10Hz(i));
    const std::complex<double> low = Analytic(c, Pass::kLow, f);
    const std::complex<double> high =
        sign * Analytic(c, Pass::kHigh, f) * std::polar(1.0, -2.0 * kPi * std::fmod(f * c.highDelay / c.rate, 1.0));
    // Down to -200 dB, far below the graph's bottom, every point counts.
    if (Db(low) > -200) {
      EXPECT_NEAR(curves.band[0][i], Db(low), kToleranceDb) << "low pass at " << f;
    }
    if (Db(high) > -200) {
      EXPECT_NEAR(curves.band[3][i], Db(high), kToleranceDb) << "high pass at " << f;
    }
    // The total where it is not a near-cancellation (whose dB no
    // tolerance bounds).
    if (Db(low + high) > -40) {
      EXPECT_NEAR(curves.total[i], Db(low + high), kToleranceDb) << "total at " << f;
      ++totalCompared;
    }
  }
  EXPECT_GT(totalCompared, c.points / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResponseAccuracyTest,
    ::testing::Values(
        AccuracyCase{"Butterworth48At20HzAt48k", 48000, kButterworth, 8, 20.0, 0, 0, 140},
        AccuracyCase{"Butterworth48At20HzDelayed9000", 48000, kButterworth, 8, 20.0, 9000, 0, 140},
        AccuracyCase{"Butterworth48At20HzAt96k", 96000, kButterworth, 8, 20.0, 0, 0, 140},
        AccuracyCase{"Butterworth48At35HzAt192k", 192000, kButterworth, 8, 35.0, 0, 1, 140},
        AccuracyCase{"LinkwitzRiley24At300HzDelayed8150", 48000, kLinkwitzRiley, 4, 300.0, 8150, 0, 140},
        AccuracyCase{"LinkwitzRiley48At2k5Delayed65536", 48000, kLinkwitzRiley, 8, 2500.0, 65536, 1, 140},
        AccuracyCase{"LinkwitzRiley12At1kAt44k1Delayed37", 44100, kLinkwitzRiley, 2, 1000.0, 37, 0, 140},
        AccuracyCase{"Butterworth24At5kAt32k", 32000, kButterworth, 4, 5000.0, 100, 0, 135}),
    [](const ::testing::TestParamInfo<AccuracyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trivo::graph_test

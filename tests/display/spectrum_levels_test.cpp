// Levels and positions of the analysed spectrum against sines of known bin
// and amplitude: the magnitude is |X_k| / 4096 (so a full-scale sine centred
// on a bin reads 0 dB), smoothed as the mean over bins k - w .. k + w with
// w = floor(k (2^(1/24) - 2^(-1/24))), then mapped so the floor is the
// graph's bottom (-38) and 0 dB its top (+38).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/spectrum_rig.h"

namespace trivo::spectrum_test {
namespace {

struct SineCase {
  const char* name;
  int bin;
  double amplitudeDb;  // dB re full scale
  int floorDb;
  int halfWidth;  // smoothing half width at the bin, worked out by hand
};

class SpectrumSineLevel : public ::testing::TestWithParam<SineCase> {};

TEST_P(SpectrumSineLevel, PeakSitsAtTheSineBinWithTheSmoothedLevel) {
  const SineCase& c = GetParam();
  AnalyserRig rig;
  rig.crossover->SetFftFloor(c.floorDb);
  const double amplitude = std::pow(10.0, c.amplitudeDb / 20.0);
  WriteBinSine(rig.Capture(0, 1), c.bin, amplitude, 0.3);

  rig.analyser->AnalyseSpectrum(0);

  const double* shown = rig.analyser->shownLevels(1);
  const double expectedDb = 20.0 * std::log10(amplitude / (2 * c.halfWidth + 1));
  EXPECT_NEAR(shown[c.bin], GraphLevel(expectedDb, c.floorDb), 1e-6);
  // Far from the sine, beyond every window that reaches it, the level is at
  // the silence guard (some 300 dB lower).
  for (int k = 0; k < kSpectrumBins; ++k) {
    if (std::abs(k - c.bin) > 2 * c.halfWidth + 2) {
      ASSERT_LT(shown[k], shown[c.bin] - 200.0 * 76.0 / -c.floorDb) << "bin " << k;
    }
  }
  if (c.halfWidth == 0) {
    EXPECT_EQ(std::max_element(shown, shown + kSpectrumBins) - shown, c.bin);
  }
}

INSTANTIATE_TEST_SUITE_P(Sines, SpectrumSineLevel,
                         ::testing::Values(SineCase{"FullScaleFloor80", 12, 0.0, -80, 0},
                                           SineCase{"FullScaleFloor20", 12, 0.0, -20, 0},
                                           SineCase{"FullScaleFloor200", 17, 0.0, -200, 0},
                                           SineCase{"Minus6Bin64", 64, -6.0, -80, 3},
                                           SineCase{"Minus6Bin256", 256, -6.0, -80, 14},
                                           SineCase{"Minus20Bin1000", 1000, -20.0, -120, 57},
                                           SineCase{"Minus12Bin3000", 3000, -12.0, -80, 173},
                                           SineCase{"BelowFloor20", 18, -30.0, -20, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpectrumFloor, FullScaleReachesTheTopAndLevelsUnderTheFloorFallBelowTheBottom) {
  for (int floorDb : {-20, -80, -200}) {
    AnalyserRig rig;
    rig.crossover->SetFftFloor(floorDb);
    WriteBinSine(rig.Capture(0, 0), 10, 1.0, 0.0);   // 0 dBFS
    WriteBinSine(rig.Capture(0, 2), 10, 0.05, 0.0);  // -26 dBFS
    rig.analyser->AnalyseSpectrum(0);
    EXPECT_NEAR(rig.analyser->shownLevels(0)[10], 38.0, 1e-9) << floorDb;
    const double quiet = rig.analyser->shownLevels(2)[10];
    if (floorDb == -20) {
      EXPECT_LT(quiet, -38.0);
    } else {
      EXPECT_GT(quiet, -38.0) << floorDb;
    }
  }
}

// An impulse has |X_k| = 1 in every bin: a flat spectrum at 1/4096
// (-72.25 dB) that every smoothing leaves flat, so every curve point lies
// at that level whatever the interpolation, at the grid's frequencies.
struct RateCase {
  int rate;
  int points;  // grid points below half the rate, less the last one
};

class SpectrumCurveGrid : public ::testing::TestWithParam<RateCase> {};

TEST_P(SpectrumCurveGrid, FlatSpectrumGivesAFlatCurveOverTheGridBelowNyquist) {
  const RateCase& c = GetParam();
  AnalyserRig rig(c.rate);
  WriteImpulse(rig.Capture(0, 3), 777, 1.0);
  rig.analyser->AnalyseSpectrum(0);

  const double level = GraphLevel(20.0 * std::log10(1.0 / 4096.0), -80);
  ASSERT_EQ(rig.analyser->curvePointCount(3), c.points);
  ASSERT_EQ(rig.view.x[3].size(), static_cast<size_t>(c.points));
  for (int i = 0; i < c.points; ++i) {
    EXPECT_NEAR(rig.view.x[3][i], 1.0 + i * (std::log10(20000.0) - 1.0) / 139.0, 1e-12);
    EXPECT_NEAR(rig.view.y[3][i], level, 1e-9) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, SpectrumCurveGrid,
                         ::testing::Values(RateCase{48000, 139}, RateCase{44100, 139},
                                           RateCase{32000, 134}, RateCase{22050, 128}),
                         [](const auto& info) { return std::to_string(info.param.rate); });

TEST(SpectrumCurve, HighestPointIsTheGridFrequencyNearestTheSine) {
  AnalyserRig rig(48000);
  const int bin = 12;  // 70.3125 Hz, below the smoothing's first widening
  WriteBinSine(rig.Capture(0, 0), bin, 0.5, 1.0);
  rig.analyser->AnalyseSpectrum(0);

  const double sineLog = std::log10(bin * 48000.0 / 8192.0);
  const auto& xs = rig.view.x[0];
  const auto& ys = rig.view.y[0];
  const size_t top = std::max_element(ys.begin(), ys.end()) - ys.begin();
  size_t nearest = 0;
  for (size_t i = 0; i < xs.size(); ++i) {
    if (std::fabs(xs[i] - sineLog) < std::fabs(xs[nearest] - sineLog)) nearest = i;
  }
  EXPECT_EQ(top, nearest);
}

TEST(SpectrumBands, BandSwitchedOffIsHiddenAtTheFloorAndTheOthersFollowTheirHistories) {
  AnalyserRig rig;
  for (int band = 0; band < 4; ++band) WriteBinSine(rig.Capture(0, band), 8 + band, 1.0, 0.0);
  rig.analyser->OnSpectrumToggle(1);
  rig.crossover->SetBandActive(0, 1, 0, kAlone);
  rig.analyser->UpdateCurveVisibility();  // as the display does when a band goes off
  rig.analyser->AnalyseSpectrum(1);

  EXPECT_FALSE(rig.view.visible[1]);
  ASSERT_FALSE(rig.view.y[1].empty());
  for (double y : rig.view.y[1]) ASSERT_EQ(y, -80.0);  // the floor as it is, under the graph
  for (int band : {0, 2, 3}) {
    EXPECT_TRUE(rig.view.visible[band]) << band;
    // 35 % of 0 dB blended into averages that start at the floor less 1 dB.
    EXPECT_NEAR(rig.analyser->shownLevels(band)[8 + band], GraphLevel(0.65 * -81.0, -80), 1e-6);
  }
  for (int k = 0; k < kSpectrumBins; ++k) ASSERT_EQ(rig.analyser->spectrumAverage(1)[k], -81.0);
}

TEST(SpectrumBands, TheCurrentChannelIsAnalysed) {
  AnalyserRig rig;
  WriteBinSine(rig.Capture(0, 0), 5, 1.0, 0.0);
  WriteBinSine(rig.Capture(1, 0), 9, 1.0, 0.0);
  rig.crossover->SetBandActive(1, 2, 0, kAlone);
  for (int channel : {1, 2}) {
    rig.crossover->SetCurrentChannel(channel);
    rig.analyser->UpdateCurveVisibility();
    rig.analyser->OnSpectrumToggle(1);
    rig.analyser->AnalyseSpectrum(0);
    const double* shown = rig.analyser->shownLevels(0);
    EXPECT_EQ(std::max_element(shown, shown + kSpectrumBins) - shown, channel == 1 ? 5 : 9);
    EXPECT_EQ(rig.view.visible[2], channel == 1);
  }
}

}  // namespace
}  // namespace trivo::spectrum_test

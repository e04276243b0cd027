// Averaging over ticks: each tick blends 35 % of the new spectrum into the
// running average, so a steady spectrum s reached from a start value a0
// reads s + (a0 - s) 0.65^n after n ticks; the start value is the floor
// less 1 dB, set at construction and at every effect start.
#include <gtest/gtest.h>

#include <cmath>

#include "support/spectrum_rig.h"

namespace trivo::spectrum_test {
namespace {

constexpr int kBin = 12;
constexpr double kAmplitude = 0.5;

struct TickCase {
  int ticks;
  int floorDb;
};

class SpectrumAveraging : public ::testing::TestWithParam<TickCase> {};

TEST_P(SpectrumAveraging, SteadySineApproachesItsLevelGeometrically) {
  const TickCase& c = GetParam();
  AnalyserRig rig;
  rig.crossover->SetFftFloor(c.floorDb);
  rig.crossover->Start(256);
  rig.analyser->OnEffectStart();
  WriteBinSine(rig.Capture(0, 2), kBin, kAmplitude, 2.0);

  for (int n = 0; n < c.ticks; ++n) rig.analyser->OnTimer();

  const double steady = 20.0 * std::log10(kAmplitude);
  const double expected = steady + (c.floorDb - 1.0 - steady) * std::pow(0.65, c.ticks);
  EXPECT_NEAR(rig.analyser->spectrumAverage(2)[kBin], expected, 1e-9);
  EXPECT_NEAR(rig.analyser->shownLevels(2)[kBin], GraphLevel(expected, c.floorDb), 1e-9);
  rig.crossover->Stop();
}

INSTANTIATE_TEST_SUITE_P(Ticks, SpectrumAveraging,
                         ::testing::Values(TickCase{1, -80}, TickCase{2, -80}, TickCase{5, -20},
                                           TickCase{60, -200}),
                         [](const auto& info) {
                           return std::to_string(info.param.ticks) + "Ticks" +
                                  std::to_string(-info.param.floorDb);
                         });

TEST(SpectrumAveragingRefresh, RefreshWithoutAudioShowsTheNewSpectrumAndKeepsTheAverages) {
  AnalyserRig rig;
  WriteBinSine(rig.Capture(0, 0), kBin, kAmplitude, 0.0);
  for (int n = 0; n < 3; ++n) rig.analyser->OnTimer();
  const std::vector<double> before(rig.analyser->spectrumAverage(0),
                                   rig.analyser->spectrumAverage(0) + kSpectrumBins);

  rig.crossover->SetFftFloor(-40);  // averages are not reset by a floor change
  rig.analyser->AnalyseSpectrum(0);

  const std::vector<double> after(rig.analyser->spectrumAverage(0),
                                  rig.analyser->spectrumAverage(0) + kSpectrumBins);
  EXPECT_EQ(before, after);
  EXPECT_NEAR(rig.analyser->shownLevels(0)[kBin], GraphLevel(20.0 * std::log10(kAmplitude), -40),
              1e-9);
}

TEST(SpectrumAveragingRefresh, EffectStartResetsTheAveragesToTheFloorLessOne) {
  AnalyserRig rig;
  for (int band = 0; band < 4; ++band) WriteBinSine(rig.Capture(0, band), kBin, 1.0, 0.0);
  rig.analyser->OnTimer();
  rig.crossover->SetFftFloor(-50);
  rig.crossover->Start(128);
  rig.analyser->OnEffectStart();
  for (int band = 0; band < 4; ++band) {
    const double* average = rig.analyser->spectrumAverage(band);
    for (int k = 0; k < kSpectrumPoints; ++k) ASSERT_EQ(average[k], -51.0) << band << " " << k;
  }
  rig.crossover->Stop();
}

}  // namespace
}  // namespace trivo::spectrum_test

// The analyser in the display window on the headless backend: timer ticks
// draw the band spectra where the level and frequency axes put them, the
// fill button tints the area under them, and pause, the spectrum button and
// the floor keep them off the plot. An impulse in a history has a flat
// spectrum at 1/4096 (-72.25 dB), which lies at a known row for each floor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/backends/backend_control.h"
#include "support/graph_window_rig.h"

namespace trivo::spectrum_test {
namespace {

using graph_test::Blue;
using graph_test::Green;
using graph_test::Red;

constexpr int kPlotTop = 22;
constexpr int kPlotBottom = 142;
constexpr double kFlatDb = -72.24719895935549;  // 20 log10(1 / 4096)

// Row of a graph level: 0 dB of the graph on row 82, 120 rows for 76 dB.
double RowOfLevel(double graphLevel) { return 82.0 - graphLevel * 120.0 / 76.0; }
// Column of a frequency: 10 Hz on column 21, 448 columns up to 20 kHz.
double ColumnOfHz(double hz) {
  return 21.0 + (std::log10(hz) - 1.0) * 448.0 / (std::log10(20000.0) - 1.0);
}

// How far a pixel is pulled from the grey background towards the red of
// "FFT1" (pen 0xE16F6F): red minus green.
int Redness(std::uint32_t p) { return Red(p) - Green(p); }

class SpectrumWindowTest : public graph_test::GraphWindowTest {
 protected:
  void SetUp() override {
    GraphWindowTest::SetUp();
    // Only the spectrum on the plot: band and total curves off.
    ClickToggle(DisplayCrossover::kToggleBands);
    ClickToggle(DisplayCrossover::kToggleTotal);
    crossover().Start(256);
    display().OnEffectStart();
    ClickToggle(DisplayCrossover::kToggleSpectrum);
  }
  void TearDown() override {
    display().OnEffectStop();
    crossover().Stop();
    GraphWindowTest::TearDown();
  }

  void ImpulseInBand1() {
    std::vector<double> history(kSpectrumHistoryLength, 0.0);
    history[4000] = 1.0;
    crossover().settings().channels[0].bands[0].capture.Append(history.data(), 1.0,
                                                               kSpectrumHistoryLength);
  }
  void Ticks(int count) {
    for (int n = 0; n < count; ++n) {
      platform::AdvanceClock(kAnalyserPeriodMs);
      Pump();
    }
  }
  // Rows kPlotTop .. kPlotBottom - 1 of one column whose redness exceeds 20.
  std::vector<int> RedRows(const std::vector<std::uint32_t>& screen, int x) {
    std::vector<int> rows;
    for (int y = kPlotTop; y < kPlotBottom; ++y) {
      if (Redness(Pixel(screen, x, y)) > 20) rows.push_back(y);
    }
    return rows;
  }
};

TEST_F(SpectrumWindowTest, TicksDrawTheFlatSpectrumAtItsLevelUpToTheLastGridPoint) {
  ImpulseInBand1();
  Ticks(40);  // the average is within 1e-6 dB of the spectrum by now

  const double row = RowOfLevel(-38.0 + 76.0 * (kFlatDb + 80.0) / 80.0);
  const std::vector<std::uint32_t> screen = Screen();
  // At 48 kHz the curve ends at grid point 138 (about 18.9 kHz).
  const double lastColumn =
      ColumnOfHz(std::pow(10.0, 1.0 + 138.0 * (std::log10(20000.0) - 1.0) / 139.0));
  for (int x : {24, 120, 245, 400, static_cast<int>(lastColumn) - 2}) {
    const std::vector<int> rows = RedRows(screen, x);
    ASSERT_FALSE(rows.empty()) << "column " << x;
    for (int y : rows) EXPECT_NEAR(y, row, 1.5) << "column " << x;
  }
  EXPECT_TRUE(RedRows(screen, static_cast<int>(lastColumn) + 3).empty());
}

TEST_F(SpectrumWindowTest, FillTintsTheAreaUnderTheCurveOnly) {
  ImpulseInBand1();
  ClickToggle(DisplayCrossover::kToggleFill);
  Ticks(40);

  const double row = RowOfLevel(-38.0 + 76.0 * (kFlatDb + 80.0) / 80.0);
  const std::vector<std::uint32_t> screen = Screen();
  // 0x46F8B2B1 over the 0xF4F4F4 background: 70/255 of the fill colour.
  const double a = 70.0 / 255.0;
  const std::uint32_t under = Pixel(screen, 245, static_cast<int>(row) + 5);
  EXPECT_NEAR(Red(under), 0xF4 + (0xF8 - 0xF4) * a, 2.0);
  EXPECT_NEAR(Green(under), 0xF4 + (0xB2 - 0xF4) * a, 2.0);
  EXPECT_NEAR(Blue(under), 0xF4 + (0xB1 - 0xF4) * a, 2.0);
  EXPECT_EQ(Pixel(screen, 245, static_cast<int>(row) - 20), graph_test::kBackgroundRgb);
}

TEST_F(SpectrumWindowTest, PausedTicksAndTheSpectrumButtonKeepThePlotClear) {
  ImpulseInBand1();
  display().SetAnalysisPaused(1);
  Ticks(5);
  EXPECT_TRUE(RedRows(Screen(), 245).empty());

  display().SetAnalysisPaused(0);
  Ticks(5);
  EXPECT_FALSE(RedRows(Screen(), 245).empty());

  ClickToggle(DisplayCrossover::kToggleSpectrum);
  EXPECT_TRUE(RedRows(Screen(), 245).empty());
  EXPECT_EQ(display().analyser().timerRunning(), 0);
}

TEST_F(SpectrumWindowTest, LevelsUnderAFloorOfMinus20StayBelowThePlot) {
  crossover().SetFftFloor(-20);
  ImpulseInBand1();
  Ticks(40);
  const std::vector<std::uint32_t> screen = Screen();
  for (int x = 21; x < 469; x += 16) EXPECT_TRUE(RedRows(screen, x).empty()) << x;
}

}  // namespace
}  // namespace trivo::spectrum_test

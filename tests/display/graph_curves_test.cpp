// Curves on screen: a band curve passes through the pixel row of its level,
// the toggles hide and show curve groups, stored toggles apply as clicks
// would, and the setters' effects reach the graph through the observer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/backends/backend_control.h"
#include "support/graph_analytic.h"
#include "support/graph_pixels.h"
#include "support/graph_window_rig.h"

namespace trivo::graph_test {
namespace {

using Toggle = DisplayCrossover::Toggle;

// In band order: index 0 is the pen of band 1's curve, index 1 that of band 2's.
constexpr std::uint32_t kBandPens[4] = {0x8D1D1D, 0x8D691D, 0x668D1D, 0x1D8D20};

// Whether p is the background blended with `pen` by at least a quarter
// (an anti-aliased line pixel), each channel within 12 of that blend.
bool BlendOf(std::uint32_t p, std::uint32_t pen) {
  const int channels[3][2] = {{Red(p), Red(pen)}, {Green(p), Green(pen)}, {Blue(p), Blue(pen)}};
  const int bg = 0xF4;
  int widest = 0;
  // The blend fraction is read from the channel in which the pen differs most from the background,
  // where rounding matters least. For pen 0x8D1D1D that is green, 215 below 0xF4, while red is
  // only 103 below.
  for (int c = 1; c < 3; ++c) {
    if (std::abs(channels[c][1] - bg) > std::abs(channels[widest][1] - bg)) widest = c;
  }
  // A pixel with green 136 gives t = (136 - 244) / (29 - 244), about 0.5, so its red must lie near
  // 244 - 0.5 * 103 = 192. A background pixel gives t = 0 and is rejected next.
  const double t = double(channels[widest][0] - bg) / (channels[widest][1] - bg);
  if (t < 0.25 || t > 1.05) return false;
  for (const auto& c : channels) {
    if (std::abs(c[0] - (bg + t * (c[1] - bg))) > 12) return false;
  }
  return true;
}

// Curve pixels by colour: a blend with one of the band pens, or a mostly
// blue pixel of the total's pen.
bool BandLike(std::uint32_t p) {
  for (std::uint32_t pen : kBandPens) {
    if (BlendOf(p, pen)) return true;
  }
  return false;
}
// Grey pixels have equal channels and fail both margins, and the band pens fail because their blue
// is at most 0x20. The total's pen 0x29A9FC passes with blue 252 against red 41 and green 169.
bool TotalLike(std::uint32_t p) { return Blue(p) > Red(p) + 60 && Blue(p) > Green(p) + 20; }

// Both helpers scan the same rectangle, rows 22 to 141 and columns 21 to 468, so that nothing
// drawn outside it can add to a count or win a search.
class GraphCurvesTest : public GraphWindowTest {
 protected:
  int CountInPlot(const std::vector<std::uint32_t>& screen, bool (*like)(std::uint32_t)) const {
    int n = 0;
    for (int y = 22; y < 142; ++y) {
      for (int x = 21; x < 469; ++x) n += like(Pixel(screen, x, y)) ? 1 : 0;
    }
    return n;
  }
  // The row of column x closest in colour to `pen`.
  int RowNearest(const std::vector<std::uint32_t>& screen, int x, std::uint32_t pen) const {
    // A row comes back even when no curve crosses the column, so callers must compare it with an
    // expected row. The strict comparison keeps the topmost of equally close rows.
    int best = -1;
    int bestDistance = 1 << 30;
    for (int y = 22; y < 142; ++y) {
      const int d = ColourDistance(Pixel(screen, x, y), pen);
      if (d < bestDistance) {
        bestDistance = d;
        best = y;
      }
    }
    return best;
  }
};

struct RowCase {
  const char* name;
  double gainDb;
  double masterDb;
};

class BandCurveRowTest : public GraphCurvesTest, public ::testing::WithParamInterface<RowCase> {};

// Computes the level the low pass should have at three frequencies, maps each to a pixel, and
// looks for band 1's pen in that column of the screen.
TEST_P(BandCurveRowTest, LowBandCurveCrossesTheRowOfItsLevel) {
  ClickToggle(Toggle::kToggleTotal);  // the total would overlap band 1 here
  crossover().SetBandGain(0, 0, GetParam().gainDb, kAlone);
  crossover().SetMasterGain(0, GetParam().masterDb, kAlone);
  display().RecomputeResponse();
  const auto screen = Screen();
  // Band 1: Linkwitz-Riley 24 dB/oct low pass at 400 Hz.
  for (double hz : {60.0, 100.0, 250.0}) {
    // Gains in dB add to the filter's own level. In the Lowered case at 250 Hz that is -15 - 4.5 -
    // 1.2, about -20.7 dB.
    const double db = GetParam().gainDb + GetParam().masterDb +
                      Db(LinkwitzRiley(Pass::kLow, 4, 400.0, hz, 48000.0));
    const int x = static_cast<int>(std::lround(CurveX(hz)));
    const double expected = CurveY(db);
    // One row of tolerance covers rounding the column to a whole pixel and finding only whole
    // rows.
    EXPECT_NEAR(RowNearest(screen, x, kBandPens[0]), expected, 1.0) << hz << " Hz, " << db << " dB";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BandCurveRowTest,
                         ::testing::Values(RowCase{"Unity", 0, 0}, RowCase{"Raised", 12, 0},
                                           RowCase{"Lowered", -15, -4.5}),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                           // GoogleTest appends this to the test name, so case names must be
                           // unique and free of spaces and punctuation.
                           return std::string(info.param.name);
                         });

// The steps build on each other: both groups shown, bands off, total off as well, then bands back
// on. Each click flips the state the previous one left.
TEST_F(GraphCurvesTest, TogglesHideAndShowTheirCurves) {
  auto screen = Screen();
  EXPECT_GT(CountInPlot(screen, BandLike), 300);
  EXPECT_GT(CountInPlot(screen, TotalLike), 300);

  ClickToggle(Toggle::kToggleBands);
  EXPECT_FALSE(display().ToggleOn(Toggle::kToggleBands));
  screen = Screen();
  EXPECT_EQ(CountInPlot(screen, BandLike), 0);
  EXPECT_GT(CountInPlot(screen, TotalLike), 300);
  // The pen's top byte is its alpha: 0xFF while the total stands alone, 0xB4 again once the bands
  // are back.
  EXPECT_EQ(display().graph().Curve(kSlotTotal).pen, 0xFF29A9FCu) << "total drawn opaque alone";

  ClickToggle(Toggle::kToggleTotal);
  screen = Screen();
  // Exact equality catches faint traces that BandLike and TotalLike would pass over, and ASSERT
  // stops at the first bad pixel instead of reporting thousands.
  for (int y = 22; y < 142; ++y) {
    for (int x = 21; x < 469; ++x) ASSERT_EQ(Pixel(screen, x, y), kBackgroundRgb) << x << ", " << y;
  }

  ClickToggle(Toggle::kToggleBands);
  screen = Screen();
  EXPECT_GT(CountInPlot(screen, BandLike), 300);
  EXPECT_EQ(CountInPlot(screen, TotalLike), 0);
  EXPECT_EQ(display().graph().Curve(kSlotTotal).pen, 0xB429A9FCu);
}

TEST_F(GraphCurvesTest, StoredTogglesApplyAsClicksWithoutTimerOrAlphaChange) {
  crossover().Start(256);
  display().ApplyDisplayToggles(DisplayToggles{1, 1, 0, 1, 1});
  const DisplayToggles now = display().CurrentToggles();
  EXPECT_EQ(now.fft, 1);
  EXPECT_EQ(now.fill, 1);
  EXPECT_EQ(now.bandCurves, 0);
  EXPECT_EQ(now.totalCurve, 1);
  EXPECT_EQ(now.show, 1);
  EXPECT_EQ(display().analyser().timerRunning(), 0);
  // Bands are hidden here, yet the pen keeps alpha 0xB4; hiding them by a click would have made it
  // 0xFF.
  EXPECT_EQ(display().graph().Curve(kSlotTotal).pen, 0xB429A9FCu);
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(display().graph().Curve(kSlotBand1 + b).visible, 0);
    EXPECT_EQ(display().graph().Curve(kSlotFft1 + b).visible, 1);
    EXPECT_EQ(display().graph().Curve(kSlotFft1 + b).mode, kSpectrumModeFilled);
  }
  // Show on and the total curve on: markers are drawn without hovering.
  const auto screen = Screen();
  EXPECT_EQ(Pixel(screen, MarkerX(3000.0), MarkerY(-6.0)), kMarkerRgb);
  EXPECT_EQ(CountInPlot(screen, BandLike), 0);
  crossover().Stop();
}

TEST_F(GraphCurvesTest, SwitchingABandOffHidesItsCurveAndMarkers) {
  // The total stays off so that its line cannot cover or tint the pixels searched for band 2's
  // pen.
  display().ApplyDisplayToggles(DisplayToggles{0, 0, 1, 0, 1});
  crossover().SetBandActive(0, 1, 0, kAlone);
  display().RecomputeResponse();
  EXPECT_EQ(display().graph().Curve(kSlotBand1 + 1).visible, 0);
  const auto screen = Screen();
  int band2 = 0;
  for (int y = 22; y < 142; ++y) {
    // BandLike would also match the other three bands, which are still drawn, so this compares
    // with band 2's pen alone.
    for (int x = 21; x < 469; ++x) band2 += ColourDistance(Pixel(screen, x, y), kBandPens[1]) < 40;
  }
  EXPECT_EQ(band2, 0);
  EXPECT_NE(Pixel(screen, MarkerX(600.0), MarkerY(-6.0)), kMarkerRgb);
  EXPECT_NE(Pixel(screen, MarkerX(3000.0), MarkerY(-6.0)), kMarkerRgb);
  // A marker of another band must survive, which shows that the two missing ones were not lost
  // with the whole set.
  EXPECT_EQ(Pixel(screen, MarkerX(5000.0), MarkerY(-6.0)), kMarkerRgb);
}

TEST_F(GraphCurvesTest, KindAndMasterGainChangesMoveAndHideMarkers) {
  display().ApplyDisplayToggles(DisplayToggles{0, 0, 1, 1, 1});
  crossover().SetFilterKind(0, 1, kHighPass, kAlone);  // band 2 keeps only its low marker
  crossover().SetMasterGain(0, 6.0, kAlone);           // every marker 6 dB up
  crossover().DesignBandFilters();
  display().RecomputeResponse();
  const auto screen = Screen();
  // The markers sat at -6 dB, so 6 dB of master gain puts them at 0 dB.
  EXPECT_EQ(Pixel(screen, MarkerX(600.0), MarkerY(0.0)), kMarkerRgb);
  EXPECT_NE(Pixel(screen, MarkerX(3000.0), MarkerY(0.0)), kMarkerRgb);
  EXPECT_EQ(Pixel(screen, MarkerX(400.0), MarkerY(0.0)), kMarkerRgb);
  // The old position must be clear too: the marker has moved and left no copy behind.
  EXPECT_NE(Pixel(screen, MarkerX(400.0), MarkerY(-6.0)), kMarkerRgb);
}

TEST_F(GraphCurvesTest, SpectrumToggleRunsTheAnalyserOnTimerOneWhileTheEffectRuns) {
  crossover().Start(256);
  display().OnEffectStart();
  ClickToggle(Toggle::kToggleSpectrum);
  EXPECT_EQ(display().analyser().timerRunning(), 1);
  // Starting the timer draws nothing by itself; the curve has no points until the first tick.
  EXPECT_EQ(display().graph().Curve(kSlotFft1).count, 0);
  // The clock moves only as far as the test advances it, and Pump then lets the window handle the
  // timer that came due.
  platform::AdvanceClock(125);
  Pump();
  EXPECT_EQ(display().graph().Curve(kSlotFft1).count, 139) << "one tick drew the band spectra";
  display().OnEffectStop();
  crossover().Stop();
  EXPECT_EQ(display().analyser().timerRunning(), 0);
}

}  // namespace
}  // namespace trivo::graph_test

// Markers on screen: drawn at the pixels their frequency and level map to,
// shown on hover with the read-out, and dragged through the setters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "support/graph_pixels.h"
#include "support/graph_window_rig.h"

namespace trivo::graph_test {
namespace {

using Toggle = DisplayCrossover::Toggle;

class GraphMarkersTest : public GraphWindowTest {
 protected:
  void ShowMarkers() { display().ApplyDisplayToggles(DisplayToggles{0, 0, 1, 1, 1}); }
  // Returns a reference into the live settings, so a read after a drag sees the new values; a test
  // that needs the old ones must copy them first.
  BandSettings& Band(int b) { return crossover().settings().channels[0].bands[b]; }
  // The level a marker is drawn at, in dB. With the default Linkwitz-Riley bands and no gains it
  // is 0 + 0 - 6 = -6.
  double MarkerLevel(int b) {
    return crossover().settings().channels[0].masterGainDb + Band(b).gainDb + Band(b).markerLevelDb;
  }
};

struct PlacementCase {
  const char* name;
  // A plain function pointer, so the lambdas in the case list cannot capture anything.
  void (*change)(Crossover&);
};

class MarkerPlacementTest : public GraphMarkersTest,
                            public ::testing::WithParamInterface<PlacementCase> {};

// Changes the settings, redraws, and then checks all eight marker positions, both those that must
// be drawn and those that must stay empty.
TEST_P(MarkerPlacementTest, UsedMarkersSitAtTheirFrequencyAndLevel) {
  GetParam().change(crossover());
  ShowMarkers();
  display().RecomputeResponse();
  const auto screen = Screen();
  // Marker m belongs to band m / 2, even numbers being low edges and odd ones high edges. Marker 3
  // is thus the high edge of Band(1), labelled H2.
  for (int m = 0; m < 8; ++m) {
    const int b = m / 2;
    const double hz = m % 2 == 0 ? Band(b).lowFreq : Band(b).highFreq;
    const int x = MarkerX(hz);
    const int y = MarkerY(MarkerLevel(b));
    const bool used = m != 0 && m != 7;  // band 1 is a Low Pass, band 4 a High Pass
    if (used) {
      EXPECT_EQ(Pixel(screen, x, y), kMarkerRgb) << "marker " << m << " at " << x << ", " << y;
      // The circle spans 3 pixels either side; 5 pixels off lies outside.
      EXPECT_NE(Pixel(screen, x + 5, y), kMarkerRgb) << "marker " << m;
      EXPECT_NE(Pixel(screen, x, y + 5), kMarkerRgb) << "marker " << m;
    } else if (x >= 24 && x <= 466) {
      // An unused marker's frequency may lie outside the plot, where there is no pixel to check.
      // The range keeps a 3-pixel circle clear of the plot's sides.
      EXPECT_NE(Pixel(screen, x, y), kMarkerRgb) << "unused marker " << m;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MarkerPlacementTest,
    ::testing::Values(
        PlacementCase{"Defaults", [](Crossover&) {}},
        PlacementCase{"GainsAndMasterGain",
                      [](Crossover& x) {
                        // With the master gain below, band 2's markers belong at -3 + 6 - 6 = -3
                        // dB and band 3's at -3 - 9.5 - 6 = -18.5 dB.
                        x.SetBandGain(0, 1, 6.0, kAlone);
                        x.SetBandGain(0, 2, -9.5, kAlone);
                        x.SetMasterGain(0, -3.0, kAlone);
                      }},
        PlacementCase{"FrequenciesAndButterworthLevel",
                      [](Crossover& x) {
                        x.SetHighFrequency(0, 0, 120.0, kAlone);
                        x.SetLowFrequency(0, 1, 250.0, kAlone);
                        x.SetHighFrequency(0, 2, 12000.0, kAlone);
                        // A Butterworth filter is 3 dB down at its edge and a Linkwitz-Riley one 6
                        // dB, so the expected row has to come from markerLevelDb and not from a
                        // fixed -6.
                        x.SetPrototype(0, 3, kButterworth, kAlone);
                        x.DesignBandFilters();
                      }}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(GraphMarkersTest, HoverShowsAMarkerAndItsValuesOnlyWhilePointedAt) {
  crossover().SetBandGain(1, 1, 4.0, kAlone);  // the right channel's band 2
  const int x = MarkerX(3000.0);
  const int y = MarkerY(MarkerLevel(1));
  EXPECT_NE(Pixel(Screen(), x, y), kMarkerRgb);

  // Ten pixels from the centre (8 across, 6 up) still counts as pointing at the marker, though its
  // circle reaches only 3. The 30 pixels used further down do not.
  MoveTo(x + 8, y - 6);
  EXPECT_EQ(Pixel(Screen(), x, y), kMarkerRgb);
  EXPECT_EQ(display().markers().hovered(), 3);
  // The read-out gives each channel's band gain, not the marker's level: the left shows 0.0 dB
  // although its marker sits at -6.
  EXPECT_STREQ(display().readOut().Text(),
               "H2) Left: 3000.0 Hz, 0.0 dB   Right: 3000.0 Hz, 4.0 dB");

  MoveTo(x, y + 30);
  EXPECT_NE(Pixel(Screen(), x, y), kMarkerRgb);
  EXPECT_EQ(display().markers().hovered(), -1);
  EXPECT_STREQ(display().readOut().Text(), "");
}

TEST_F(GraphMarkersTest, MarkersIgnoreThePointerWhileNoResponseCurveToggleIsOn) {
  ClickToggle(Toggle::kToggleBands);
  ClickToggle(Toggle::kToggleTotal);
  const int x = MarkerX(3000.0);
  const int y = MarkerY(MarkerLevel(1));
  MoveTo(x, y);
  EXPECT_EQ(display().markers().hovered(), -1);
  // A press is tried as well as a hover, since a marker that is not drawn must not be grabbed
  // either.
  Press(x, y);
  EXPECT_EQ(display().markers().dragged(), -1);
  Release(x, y);
  EXPECT_EQ(Pixel(Screen(), x, y), kBackgroundRgb);
}

// The limits keep a band's edges at least 1 Hz apart. Band 2 runs from 600 to 3000 Hz, so H2 stops
// at 601 and L2 at 2999.
struct DragCase {
  const char* name;
  int marker;  // 1 = H1, 2 = L2, 3 = H2
  int dx;      // pointer movement in pixels
  int dy;
  double lowestHz;  // the setter's limits for that edge
  double highestHz;
};

class MarkerDragTest : public GraphMarkersTest, public ::testing::WithParamInterface<DragCase> {};

// Works out the frequency and gain that a pointer movement should give, performs the drag, and
// compares the settings, the host's notices, the filter design and the drawn marker.
TEST_P(MarkerDragTest, DraggingSetsTheBandsFrequencyAndGainThroughTheSetters) {
  const DragCase& c = GetParam();
  const int b = c.marker / 2;
  const bool low = c.marker % 2 == 0;
  const double hz = low ? Band(b).lowFreq : Band(b).highFreq;
  const double gainBefore = Band(b).gainDb;
  const int x0 = MarkerX(hz);
  const int y0 = MarkerY(MarkerLevel(b));
  // Taken by value because a redesign overwrites the section in place.
  const FilterSection tapsBefore = Band(b).design.sectionTaps[0];

  // Hover shows the marker, the press grabs it 2 pixels right of and 1 below
  // its position.
  MoveTo(x0 + 2, y0 + 1);
  // Grabbing off centre checks that the marker moves by the pointer's movement and does not jump
  // to the pointer.
  Press(x0 + 2, y0 + 1);
  ASSERT_EQ(display().markers().dragged(), c.marker);
  // Only notices sent by the drag may count in the checks below.
  host().notices.clear();
  MoveTo(x0 + 2 + c.dx, y0 + 1 + c.dy);

  // The grab offset is left out, because it stays constant throughout the drag.
  const int targetX = x0 + c.dx;
  const int targetY = std::clamp(y0 + c.dy, 23, 141);
  // Only the value whose pixel moved changes.
  const double expectedHz =
      c.dx == 0 ? hz : std::clamp(MarkerHz(targetX), c.lowestHz, c.highestHz);
  // The row gives the marker's level, which is 6 dB below the gain while the master gain is 0. A
  // row at 15 dB would ask for 21 and is held at 18.
  const double expectedGain =
      targetY == y0 ? gainBefore : std::clamp(MarkerDb(targetY) + 6.0, -18.0, 18.0);
  EXPECT_NEAR(low ? Band(b).lowFreq : Band(b).highFreq, expectedHz, 1e-9 * expectedHz);
  EXPECT_NEAR(Band(b).gainDb, expectedGain, 1e-9);
  // Bands are counted from 1 here but from 0 in Band().
  EXPECT_EQ(crossover().settings().currentBand, b + 1);
  // The host hears of the gain and of the edge (directly, or in the band
  // group that the current band's change sends).
  auto noticed = [&](int index) {
    return std::find(host().notices.begin(), host().notices.end(), index) != host().notices.end();
  };
  if (targetY != y0) {
    EXPECT_TRUE(noticed(8));
  }
  if (c.dx != 0) {
    EXPECT_TRUE(noticed(low ? 9 : 10));
  }
  // The comparison works both ways: a purely vertical drag must leave the taps bit for bit as they
  // were, because gain is not part of them.
  EXPECT_EQ(std::memcmp(&tapsBefore, &Band(b).design.sectionTaps[0], sizeof tapsBefore) != 0,
            c.dx != 0)
      << "the band is redesigned when its edge moved";

  // The marker sits on the values the setters kept, orange while held, on
  // the plot's edge when they lie beyond it.
  const int keptX = std::clamp(MarkerX(low ? Band(b).lowFreq : Band(b).highFreq), 24, 466);
  const int keptY = std::clamp(MarkerY(MarkerLevel(b)), 25, 139);
  EXPECT_EQ(display().markers().marker(c.marker).x, keptX);
  EXPECT_EQ(display().markers().marker(c.marker).y, keptY);
  if (keptX >= 24 && keptY >= 25 && keptY <= 138) {
    EXPECT_EQ(Pixel(Screen(), keptX, keptY), kMarkerHotRgb);
  }
  Release(x0 + 2 + c.dx, y0 + 1 + c.dy);
  EXPECT_EQ(display().markers().dragged(), -1);
  EXPECT_EQ(display().markers().marker(c.marker).hot, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, MarkerDragTest,
    ::testing::Values(DragCase{"H2RightAndUp", 3, 40, -10, 601, 22000},
                      DragCase{"H2UpBeyondTheGainLimit", 3, 0, -30, 601, 22000},
                      DragCase{"H2AboveTheTopIsHeldOnTheFirstRow", 3, 5, -120, 601, 22000},
                      DragCase{"H2BelowItsLowEdgeStopsAboveIt", 3, -120, 4, 601, 22000},
                      DragCase{"L2FarLeft", 2, -200, 0, 5, 2999},
                      DragCase{"H1Down", 1, -25, 20, 6, 22000}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(GraphMarkersTest, LockedCrossoverShowsOneMarkerLabelledWithTheLowerBand) {
  ShowMarkers();
  // Locks the point between Band(1) and Band(2), which markers 3 and 4 would otherwise show
  // separately. With equal gains, the upper band's low marker, number 4, stands for both.
  crossover().SetCrossoverLock(0, 2, 1, kAlone);
  crossover().DesignBandFilters();
  display().RecomputeResponse();
  const MarkerSet& markers = display().markers();
  EXPECT_STREQ(markers.marker(4).label, "X2");
  EXPECT_EQ(markers.marker(4).shown, 1);
  EXPECT_EQ(markers.marker(3).shown, 0);
  // Hiding marker 3 is not enough; it must not appear on hover either, or the point would show two
  // markers.
  EXPECT_EQ(markers.marker(3).showOnHover, 0);
  const auto screen = Screen();
  const double shared = Band(2).lowFreq;
  // Compared without a tolerance, since a locked point is one frequency that both bands hold.
  EXPECT_EQ(shared, Band(1).highFreq);
  EXPECT_EQ(Pixel(screen, MarkerX(shared), MarkerY(MarkerLevel(2))), kMarkerRgb);
}

}  // namespace
}  // namespace trivo::graph_test

// The display's crossover markers worked with the pointer in the real editor:
// a drag changes only the value whose pixel moved, markers at one point are
// named and grabbed alike, markers beyond the plot stay on its edge where
// they can be seen and grabbed, and every mapping is defined at a sample
// rate of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "display/plot_geometry.h"
#include "support/editor_rig.h"

namespace editor_test {
namespace {

constexpr int kDisplayX = 11;  // the display in the editor's client area
constexpr int kDisplayY = 22;
// Plot (21, 22)-(469, 142) of the display; a marker's circle lies wholly on
// it when its position is within these.
constexpr int kMarkerLeft = 24, kMarkerRight = 466, kMarkerTop = 25, kMarkerBottom = 139;
constexpr std::uint32_t kMarkerRgb = 0x252AFE;
constexpr int kH1 = 1, kL2 = 2, kH2 = 3;

class EditorMarkerTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ShowAllMarkers();
  }
  void ShowAllMarkers() {
    ClickWindow(editor().display()->toggle(trivo::DisplayCrossover::kToggleShow).window());
    ASSERT_TRUE(editor().display()->ToggleOn(trivo::DisplayCrossover::kToggleShow));
  }
  void ClickWindow(platform::HWND w) {
    platform::RECT r{};
    platform::GetWindowRect(w, &r);
    platform::POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    platform::ScreenToClient(EditorWindow(), &centre);
    Click(centre.x, centre.y);
  }
  const trivo::Marker& Marker(int m) { return editor().display()->markers().marker(m); }
  // Where marker m is drawn, in editor client coordinates.
  platform::POINT At(int m) { return platform::POINT{kDisplayX + Marker(m).x, kDisplayY + Marker(m).y}; }
  std::string ReadOut() { return editor().display()->readOut().Text(); }
  double Edge(int m) { return m % 2 == 0 ? Band(0, m / 2).lowFreq : Band(0, m / 2).highFreq; }
};

// Item: a drag changes only the value whose pixel moved.
struct DragCase {
  const char* name;
  int marker;
  int dx, dy;  // pointer movement, pixels
};

class EditorMarkerDragTest : public EditorMarkerTest,
                             public ::testing::WithParamInterface<DragCase> {};

TEST_P(EditorMarkerDragTest, OnlyTheValueWhosePixelMovedChanges) {
  const DragCase& c = GetParam();
  const int b = c.marker / 2;
  // Values a pixel cannot hold exactly: every pixel's value differs.
  crossover().SetBandGain(0, b, 1.234, trivo::kAlone);
  if (c.marker % 2 == 0) {
    crossover().SetLowFrequency(0, b, 612.345, trivo::kAlone);
  } else {
    crossover().SetHighFrequency(0, b, 300.0, trivo::kAlone);
  }
  crossover().DesignBandFilters();
  editor().display()->RecomputeResponse();
  const double hzBefore = Edge(c.marker);
  const double gainBefore = Band(0, b).gainDb;
  const platform::POINT start = At(c.marker);

  Press(start.x + 1, start.y + 1);
  ASSERT_EQ(editor().display()->markers().dragged(), c.marker);
  // Several steps, as a hand moves: each must keep the unmoved value.
  for (int step = 1; step <= 4; ++step) MoveTo(start.x + 1 + c.dx * step / 4, start.y + 1 + c.dy * step / 4);
  Release(start.x + 1 + c.dx, start.y + 1 + c.dy);

  const trivo::PlotArea plot = trivo::kDisplayPlotArea;
  if (c.dx == 0) {
    EXPECT_EQ(Edge(c.marker), hzBefore) << "a vertical drag keeps the frequency exactly";
  } else {
    EXPECT_NEAR(Edge(c.marker), trivo::XToFrequency(plot, start.x - kDisplayX + c.dx), 1e-9 * hzBefore);
  }
  if (c.dy == 0) {
    EXPECT_EQ(Band(0, b).gainDb, gainBefore) << "a horizontal drag keeps the gain exactly";
  } else {
    const double level = trivo::YToLevel(plot, start.y - kDisplayY + c.dy);
    EXPECT_NEAR(Band(0, b).gainDb, level - Band(0, b).markerLevelDb, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drags, EditorMarkerDragTest,
    ::testing::Values(DragCase{"H1Right", kH1, 40, 0}, DragCase{"H1Left", kH1, -24, 0},
                      DragCase{"L2Up", kL2, 0, -16}, DragCase{"L2Down", kL2, 0, 12},
                      DragCase{"H2RightAndDown", kH2, 20, 8}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Item: markers at one point are named and grabbed alike.
struct OverlapCase {
  const char* name;
  int dx, dy;  // press and hover point from the shared position
};

class EditorMarkerOverlapTest : public EditorMarkerTest,
                                public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(EditorMarkerOverlapTest, TheMarkerNamedIsTheMarkerGrabbed) {
  const OverlapCase& c = GetParam();
  // Band 1's high edge and band 2's low edge at 500 Hz, equal gains: H1 and
  // L2 share one position.
  crossover().SetHighFrequency(0, 0, 500.0, trivo::kAlone);
  crossover().SetLowFrequency(0, 1, 500.0, trivo::kAlone);
  crossover().DesignBandFilters();
  editor().display()->RecomputeResponse();
  ASSERT_EQ(Marker(kH1).x, Marker(kL2).x);
  ASSERT_EQ(Marker(kH1).y, Marker(kL2).y);
  const platform::POINT at = At(kH1);

  MoveTo(at.x + c.dx, at.y + c.dy);
  const int hovered = editor().display()->markers().hovered();
  ASSERT_TRUE(hovered == kH1 || hovered == kL2) << hovered;
  const std::string named = ReadOut();
  const std::string label = Marker(hovered).label;
  EXPECT_EQ(named.compare(0, label.size() + 1, label + ")"), 0) << named;

  Press(at.x + c.dx, at.y + c.dy);
  EXPECT_EQ(editor().display()->markers().dragged(), hovered);
  EXPECT_EQ(ReadOut(), named) << "the read-out keeps naming the grabbed marker";
  // And the drag moves the marker that was named.
  const double otherBefore = Edge(hovered == kH1 ? kL2 : kH1);
  MoveTo(at.x + c.dx + 30, at.y + c.dy);
  Release(at.x + c.dx + 30, at.y + c.dy);
  EXPECT_GT(Edge(hovered), 500.0);
  EXPECT_EQ(Edge(hovered == kH1 ? kL2 : kH1), otherBefore);
}

INSTANTIATE_TEST_SUITE_P(Points, EditorMarkerOverlapTest,
                         ::testing::Values(OverlapCase{"OnIt", 0, 0}, OverlapCase{"Left", -6, 0},
                                           OverlapCase{"Right", 7, 2},
                                           OverlapCase{"Above", 0, -9}),
                         [](const ::testing::TestParamInfo<OverlapCase>& info) {
                           return std::string(info.param.name);
                         });

// Item: a marker whose value lies beyond the plot is drawn on its edge,
// where it can be seen and grabbed.
struct EdgeCase {
  const char* name;
  int marker;
  double hz;
  double gainDb;
  int expectedX;  // -1: as the mapping gives it
  int expectedY;
};

class EditorMarkerEdgeTest : public EditorMarkerTest,
                             public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EditorMarkerEdgeTest, MarkerBeyondThePlotIsSeenAndGrabbedOnItsEdge) {
  const EdgeCase& c = GetParam();
  const int b = c.marker / 2;
  crossover().SetFilterKind(0, 0, trivo::kBandPass, trivo::kAlone);
  if (c.marker % 2 == 0) {
    crossover().SetLowFrequency(0, b, c.hz, trivo::kAlone);
  } else {
    crossover().SetHighFrequency(0, b, c.hz, trivo::kAlone);
  }
  crossover().SetBandGain(0, b, c.gainDb, trivo::kAlone);
  crossover().SetMasterGain(0, c.gainDb > 0 ? 10.0 : (c.gainDb < 0 ? -10.0 : 0.0), trivo::kAlone);
  crossover().DesignBandFilters();
  editor().display()->UpdateMarkers();
  editor().display()->RecomputeResponse();
  const trivo::Marker& m = Marker(c.marker);
  ASSERT_TRUE(m.shown);
  EXPECT_GE(m.x, kMarkerLeft);
  EXPECT_LE(m.x, kMarkerRight);
  EXPECT_GE(m.y, kMarkerTop);
  EXPECT_LE(m.y, kMarkerBottom);
  if (c.expectedX >= 0) {
    EXPECT_EQ(m.x, c.expectedX);
  }
  if (c.expectedY >= 0) {
    EXPECT_EQ(m.y, c.expectedY);
  }

  const platform::POINT at = At(c.marker);
  EXPECT_EQ(ClientRegion(at.x, at.y, 1, 1).At(0, 0), kMarkerRgb) << "drawn where it is";
  Press(at.x, at.y);
  EXPECT_EQ(editor().display()->markers().dragged(), c.marker) << "grabbed where it is drawn";
  Release(at.x, at.y);
  EXPECT_EQ(Edge(c.marker), c.hz) << "a press without a move changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EditorMarkerEdgeTest,
    ::testing::Values(EdgeCase{"L1BelowTenHertz", 0, 6.0, 0.0, kMarkerLeft, -1},
                      EdgeCase{"L1AtFiveHertz", 0, 5.0, 0.0, kMarkerLeft, -1},
                      EdgeCase{"L4AboveTwentyKilohertz", 6, 21999.0, 0.0, kMarkerRight, -1},
                      EdgeCase{"H2NearTheTop", 3, 1000.0, 18.0, -1, -1},
                      EdgeCase{"L3NearTheBottom", 4, 5000.0, -18.0, -1, -1}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Item: one rounding rule for the frequency read-outs and the marker hint.
struct RoundingCase {
  const char* name;
  double hz;
  const char* label;  // under the knob
  const char* hint;   // in the marker read-out
};

class EditorFrequencyRoundingTest : public EditorMarkerTest,
                                    public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(EditorFrequencyRoundingTest, ReadOutAndHintNameTheEdgeAlike) {
  const RoundingCase& c = GetParam();
  crossover().SetHighFrequency(0, 0, c.hz, trivo::kAlone);
  crossover().SetHighFrequency(1, 0, c.hz, trivo::kAlone);
  crossover().DesignBandFilters();
  editor().display()->RecomputeResponse();
  EXPECT_STREQ(editor().controls().bands[0].highFreqReadout->text(), c.label);
  const platform::POINT at = At(kH1);
  MoveTo(at.x, at.y);
  ASSERT_EQ(editor().display()->markers().hovered(), kH1);
  char expected[128];
  std::snprintf(expected, sizeof expected, "H1) Left: %s Hz, 0.0 dB   Right: %s Hz, 0.0 dB", c.hint,
                c.hint);
  EXPECT_EQ(ReadOut(), std::string(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EditorFrequencyRoundingTest,
    ::testing::Values(RoundingCase{"JustUnder934", 933.97, "934", "934.0"},
                      RoundingCase{"HalfHertz", 612.5, "613", "612.5"},
                      RoundingCase{"RoundsIntoKilohertz", 999.96, "1.0k", "1000.0"},
                      RoundingCase{"TenthOfAKilohertz", 1549.96, "1.6k", "1550.0"},
                      RoundingCase{"RoundsIntoWholeKilohertz", 9960.0, "10k", "9960.0"},
                      RoundingCase{"WholeKilohertz", 15600.0, "16k", "15600.0"}),
    [](const ::testing::TestParamInfo<RoundingCase>& info) { return std::string(info.param.name); });

// Item: built at a sample rate of 0 (a host may report 0 before it knows its
// rate), every pointer and key path through the markers, the knobs and the
// delay fields stays defined: markers on the plot, texts that are numbers.
enum class Action { kHoverAll, kDragMarker, kWheelKnob, kDelayInMs, kRateBackAndForth };

struct RateZeroCase {
  const char* name;
  Action action;
};

class EditorRateZeroTest : public EditorMarkerTest,
                           public ::testing::WithParamInterface<RateZeroCase> {};

TEST_P(EditorRateZeroTest, EveryMappingIsDefined) {
  Build(0);
  ShowAllMarkers();
  switch (GetParam().action) {
    case Action::kHoverAll:
      for (int y = 20; y < 190; y += 9)
        for (int x = 5; x < 510; x += 11) MoveTo(x, y);
      break;
    case Action::kDragMarker:
      for (int m = 0; m < trivo::kMarkerCount; ++m) {
        if (!Marker(m).shown) continue;
        const platform::POINT at = At(m);
        Press(at.x, at.y);
        MoveTo(at.x + 50, at.y - 30);
        MoveTo(at.x - 400, at.y + 200);
        Release(at.x - 400, at.y + 200);
      }
      break;
    case Action::kWheelKnob:
      Click(101, 211);  // band 1's high knob selected
      for (int i = 0; i < 5; ++i) Wheel(120);
      break;
    case Action::kDelayInMs:
      Click(101 + 8, 266);  // band 1's unit to milliseconds
      Click(83 + 9, 266);
      TypeText("12.5");
      Key(platform::VK_RETURN);
      MoveTo(92, 266);
      Wheel(120);
      break;
    case Action::kRateBackAndForth:
      crossover().SetDelay(0, 0, 480, trivo::kLinked);
      Click(101 + 8, 266);
      editor().UpdateSampleRate(48000);
      editor().UpdateSampleRate(0);
      editor().UpdateSampleRate(48000);
      EXPECT_EQ(Band(0, 0).delaySamples, 480) << "no time is lost through a rate of 0";
      break;
  }
  for (int m = 0; m < trivo::kMarkerCount; ++m) {
    EXPECT_GE(Marker(m).x, kMarkerLeft) << m;
    EXPECT_LE(Marker(m).x, kMarkerRight) << m;
    EXPECT_GE(Marker(m).y, kMarkerTop) << m;
    EXPECT_LE(Marker(m).y, kMarkerBottom) << m;
  }
  for (int b = 0; b < trivo::kBandCount; ++b) {
    const trivo::BandControls& bc = editor().controls().bands[b];
    for (const char* text : {bc.delayField->text(), bc.lowFreqReadout->text(), bc.highFreqReadout->text()}) {
      const std::string s = text;
      EXPECT_EQ(s.find("nan"), std::string::npos) << s;
      EXPECT_EQ(s.find("inf"), std::string::npos) << s;
    }
  }
  EXPECT_EQ(ReadOut().find("nan"), std::string::npos) << ReadOut();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, EditorRateZeroTest,
    ::testing::Values(RateZeroCase{"HoverTheWholeEditor", Action::kHoverAll},
                      RateZeroCase{"DragEveryMarkerFarOut", Action::kDragMarker},
                      RateZeroCase{"WheelAKnob", Action::kWheelKnob},
                      RateZeroCase{"DelayInMilliseconds", Action::kDelayInMs},
                      RateZeroCase{"RateToZeroAndBack", Action::kRateBackAndForth}),
    [](const ::testing::TestParamInfo<RateZeroCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test

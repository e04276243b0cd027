// Knob values and angles set by the owner: the logarithmic and linear
// mappings onto the editor's 300-degree sweep, clamping at both ends, where
// the dot is drawn, and that nothing is posted.
#include <gtest/gtest.h>

#include <cmath>

#include "support/knob_harness.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using namespace widget_test;

constexpr int kLeft = 40;
constexpr int kTop = 30;
// The 28 pixel square around (54, 44). The tests below write that centre as plain numbers, so they
// depend on kLeft and kTop.
constexpr RECT kSquare{kLeft, kTop, kLeft + 28, kTop + 28};
constexpr double kSweep = kMaxAngle - kMinAngle;

// One value to set and what must come of it. stored differs from set where the value lies outside
// the knob's range and is clamped.
struct ValueCase {
  const char* name;
  bool band;  // band knob (5..22000 log) or master knob (-10..10 linear)
  double set;
  double fraction;  // expected position along the sweep, 0..1
  double stored;    // expected value afterwards
};

// Position of a frequency on the logarithmic sweep: 1000 gives ln 200 / ln 4400, about 0.632, and
// 100 gives about 0.357. It needs a frequency above zero.
double BandFraction(double hz) { return std::log(hz / 5.0) / std::log(22000.0 / 5.0); }

TEST_F(KnobTest, SetValuePlacesTheDotAlongTheSweepAndPostsNothing) {
  // Zero and negative band values have no logarithm, so they are expected to land on the minimum
  // of 5 like other values that are too small. The master rows are linear: 2.5 is (2.5 + 10) / 20
  // = 0.625 of the sweep.
  const ValueCase cases[] = {
      {"band at its minimum", true, 5, 0.0, 5},
      {"band at its maximum", true, 22000, 1.0, 22000},
      {"band at 1 kHz", true, 1000, BandFraction(1000), 1000},
      {"band at 100 Hz", true, 100, BandFraction(100), 100},
      {"band below its range", true, 2, 0.0, 5},
      {"band above its range", true, 30000, 1.0, 22000},
      {"band at zero", true, 0, 0.0, 5},
      {"band at a negative value", true, -3, 0.0, 5},
      {"master at its minimum", false, -10, 0.0, -10},
      {"master at zero", false, 0, 0.5, 0},
      {"master at 2.5", false, 2.5, 0.625, 2.5},
      {"master at its maximum", false, 10, 1.0, 10},
      {"master below its range", false, -20, 0.0, -10},
      {"master above its range", false, 15, 1.0, 10},
  };
  MakeKnobs();
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new set and a repainted background, so no dot from an earlier row can be
    // measured or show up outside the square. The new set is built before the assignment destroys
    // the old one.
    knobs_ = std::make_unique<KnobSet>(Parent());
    FreshBackground();
    Knob* knob = c.band ? AddBandKnob(3, kLeft, kTop, 1) : AddMasterKnob(3, kLeft, kTop, 1);
    ClearNotices();
    knobs_->SetValue(3, c.set);
    const double angle = kMinAngle + c.fraction * kSweep;
    EXPECT_NEAR(knob->angle, angle, 1e-9);
    // The tolerance grows with the value, and the small constant keeps it above zero for the row
    // that stores 0.
    EXPECT_NEAR(knobs_->ValueOf(3), c.stored, 1e-9 * std::fabs(c.stored) + 1e-12);

    // The dot's centre lies 10 pixels from the square's centre (54, 44), in
    // the direction of the angle measured clockwise from straight down.
    const std::optional<DotPosition> dot = MeasuredDot(kSquare);
    ASSERT_TRUE(dot.has_value());
    // For the master knob at 0 the angle is pi, which puts the dot at (54, 34), straight above the
    // centre. At the minimum angle, pi / 6, it is at about (49, 52.7).
    EXPECT_NEAR(dot->x, 54.0 - 10.0 * std::sin(angle), 0.3);
    EXPECT_NEAR(dot->y, 44.0 + 10.0 * std::cos(angle), 0.3);
    EXPECT_TRUE(BackgroundOutside(kSquare));
    // A wrongly posted notice would still be waiting in the queue, so the queue is emptied before
    // the check.
    ProcessPendingMessages();
    EXPECT_TRUE(NoticesOf(MSG_KNOB_CHANGED).empty());
  }
}

TEST_F(KnobTest, EditorSweepEndsAreLowerLeftAndLowerRightAndOneKilohertzNearTwoThirds) {
  MakeKnobs();
  AddBandKnob(0, kLeft, kTop, 5);
  const std::optional<DotPosition> atMinimum = MeasuredDot(kSquare);
  knobs_->SetValue(0, 22000);
  const std::optional<DotPosition> atMaximum = MeasuredDot(kSquare);
  ASSERT_TRUE(atMinimum && atMaximum);
  // Screen y grows downwards, so a y above 44 means the lower half. The two ends lie near (49,
  // 52.7) and (59, 52.7).
  EXPECT_LT(atMinimum->x, 54.0);
  EXPECT_GT(atMinimum->y, 44.0);
  EXPECT_GT(atMaximum->x, 54.0);
  EXPECT_GT(atMaximum->y, 44.0);
  knobs_->SetValue(0, 1000);
  const double fraction = (knobs_->Find(0)->angle - kMinAngle) / kSweep;
  EXPECT_NEAR(fraction, 0.632, 0.001);
}

TEST_F(KnobTest, NewKnobTakesItsAnglesAsRangeAndStartsAtTheMinimum) {
  KnobSet& knobs = MakeKnobs();
  // AddKnob is given angles but no value range. The angles then serve as the range too, on a
  // linear scale, with the default halfway: (0.5 + 2.5) / 2 = 1.5.
  Knob* knob = knobs.AddKnob(kSquare, backBuffer(), 0.5, 2.5, 7);
  EXPECT_EQ(knob->id, 7);
  EXPECT_EQ(knob->angle, 0.5);
  EXPECT_EQ(knob->minimumValue, 0.5);
  EXPECT_EQ(knob->maximumValue, 2.5);
  EXPECT_EQ(knob->value, 0.5);
  EXPECT_EQ(knob->defaultValue, 1.5);
  EXPECT_EQ(knob->logarithmic, 0);
  EXPECT_NEAR(knob->step, 1.0 / (4.0 * kPi), 1e-15);
  EXPECT_EQ(knobs.SelectedKnob(), -1);
  EXPECT_FALSE(knobs.Dragging());
  // Drawn at once at its minimum angle.
  const std::optional<DotPosition> dot = MeasuredDot(kSquare);
  ASSERT_TRUE(dot.has_value());
  EXPECT_NEAR(dot->x, 54.0 - 10.0 * std::sin(0.5), 0.3);
  EXPECT_NEAR(dot->y, 44.0 + 10.0 * std::cos(0.5), 0.3);
}

TEST_F(KnobTest, UnknownIdsChangeNothingAndReadAsZero) {
  MakeKnobs();
  AddMasterKnob(8, kLeft, kTop, 4);
  // Comparing the whole picture also catches a SetValue that redraws the existing knob by mistake.
  const std::vector<std::uint32_t> before = ParentPixels();
  knobs_->SetValue(9, -10);
  EXPECT_EQ(ParentPixels(), before);
  EXPECT_EQ(knobs_->ValueOf(9), 0.0);
  EXPECT_EQ(knobs_->ValueOf(8), 4.0);
  // After Destroy the id 8 is unknown as well, so it reads 0 instead of its earlier 4.
  knobs_->Destroy();
  EXPECT_EQ(knobs_->ValueOf(8), 0.0);
  EXPECT_FALSE(knobs_->HasPointerImage());
}

TEST_F(KnobTest, RadiusComesFromTheShorterSideOfTheRectangle) {
  struct RadiusCase {
    RECT r;
    int radius;
  };
  // The radii fit half the shorter side, rounded down, less 4: 28 gives 10, 20 gives 6, 9 gives 0
  // and 7 gives -1. A rectangle that is too small thus yields a negative radius and is not
  // clamped.
  const RadiusCase cases[] = {
      {{10, 10, 38, 38}, 10}, {{10, 10, 50, 30}, 6}, {{10, 10, 19, 40}, 0}, {{0, 0, 7, 7}, -1}};
  MakeKnobs();
  for (const RadiusCase& c : cases) {
    Knob* knob = knobs_->AddKnob(c.r, backBuffer(), kMinAngle, kMaxAngle, 1);
    EXPECT_EQ(knob->Geometry().radius, c.radius);
    // Dividing by 2.0f keeps the half pixel: the sides 10 and 19 have their centre at 14.5.
    EXPECT_FLOAT_EQ(knob->Geometry().centreX, (c.r.left + c.r.right) / 2.0f);
    EXPECT_FLOAT_EQ(knob->Geometry().centreY, (c.r.top + c.r.bottom) / 2.0f);
    // Empties the set, so that id 1 can be given to the knob of the next case.
    knobs_->Destroy();
  }
}

}  // namespace
}  // namespace trivo

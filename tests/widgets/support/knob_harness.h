// Shared by the knob tests: the parent window as the knobs' host, with a
// back buffer of its own that it paints from, a patterned background, the
// dot image as the library's PNG 145, the host's forwarding of mouse, wheel,
// key and focus events to the knob set as the editor does it, and the dot's
// position measured from the composed pixels.
#pragma once

#include <memory>
#include <optional>

#include "support/controls_harness.h"
#include "widgets/knob_set.h"

namespace trivo::widget_test {

// Editor sweep: pi/6 to 11pi/6.
constexpr double kPi = 3.141592653589793;
constexpr double kMinAngle = kPi / 6;
constexpr double kMaxAngle = 11 * kPi / 6;

class KnobTest : public ControlsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Background of the host's back buffer: green is the same everywhere, red
  // and blue vary with the position, so a misplaced copy shows.
  static platform::ARGB Background(int x, int y);
  static constexpr unsigned kBackgroundGreen = 0x80;

  // A new back buffer showing only the background, painted by the parent.
  void FreshBackground();
  // A knob set for the parent with or without the dot image in the module.
  KnobSet& MakeKnobs(bool withPointerImage = true);
  // A 28 x 28 knob at (left, top) set up as the editor's band knobs (5 to
  // 22000, logarithmic, default 1000) or its master knob (-10 to 10, linear,
  // default 0), at `value`.
  Knob* AddBandKnob(int id, int left, int top, double value);
  Knob* AddMasterKnob(int id, int left, int top, double value);

  // The dot's centre from the composed pixels of the square `r` (weighted by
  // how much of the dot covers each pixel); nothing when no dot shows there.
  std::optional<DotPosition> MeasuredDot(const platform::RECT& r);
  // True when every pixel of the parent outside `except` shows the background.
  bool BackgroundOutside(const platform::RECT& except);

  platform::HDC backBuffer() const { return back_->dc(); }

  GdiplusSession session_;
  std::unique_ptr<BackBuffer> back_;
  std::unique_ptr<KnobSet> knobs_;
};

}  // namespace trivo::widget_test

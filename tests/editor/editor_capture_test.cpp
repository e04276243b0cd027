// A drag of a knob, a gain slider or a marker in the real editor ends when
// the mouse capture goes: another window takes it, or the button is released
// where the dragging window never hears of it. Afterwards the pointer moves
// over the control with nothing changing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/editor_rig.h"

namespace editor_test {
namespace {

enum class Grip { kKnob, kSlider, kMarker };
enum class Loss { kAnotherWindowCaptures, kReleaseUnseen };

struct CaptureCase {
  const char* name;
  Grip grip;
  Loss loss;
};

class EditorCaptureTest : public EditorTest, public ::testing::WithParamInterface<CaptureCase> {
 protected:
  // Where the grip is pressed, in editor client coordinates.
  platform::POINT GripPoint(Grip grip) {
    switch (grip) {
      case Grip::kKnob: {
        // Band 1's high knob (87, 197, 28 x 28) at 400 Hz: the dot on its
        // circle of radius 10 around (101, 211).
        const double t = std::log10(400.0 / 5.0) / std::log10(22000.0 / 5.0);
        const double angle = kPi / 6 + t * (5 * kPi / 3);
        return platform::POINT{static_cast<int>(101 - 10 * std::sin(angle)),
                            static_cast<int>(211 + 10 * std::cos(angle))};
      }
      case Grip::kSlider:
        return platform::POINT{70, 212};  // band 1's thumb at 0 dB
      case Grip::kMarker: {
        const trivo::Marker& m = editor().display()->markers().marker(1);  // H1
        return platform::POINT{11 + m.x, 22 + m.y};
      }
    }
    return platform::POINT{0, 0};
  }
  // The value the grip moves.
  double Value(Grip grip) {
    return grip == Grip::kKnob ? Band(0, 0).highFreq
                               : (grip == Grip::kSlider ? Band(0, 0).gainDb : Band(0, 0).highFreq +
                                                                                 Band(0, 0).gainDb);
  }
  bool Dragging(Grip grip) {
    switch (grip) {
      case Grip::kKnob: return editor().knobs()->Dragging();
      case Grip::kSlider: return editor().controls().bands[0].gainSlider->dragging();
      case Grip::kMarker: return editor().display()->markers().dragged() >= 0;
    }
    return false;
  }
  static constexpr double kPi = 3.14159265358979323846;
};

TEST_P(EditorCaptureTest, DragEndsWhenTheCaptureGoes) {
  const CaptureCase& c = GetParam();
  if (c.grip == Grip::kMarker) {
    platform::RECT r{};
    platform::GetWindowRect(editor().display()->toggle(trivo::DisplayCrossover::kToggleShow).window(), &r);
    platform::POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    platform::ScreenToClient(EditorWindow(), &centre);
    Click(centre.x, centre.y);  // markers shown
  }
  const platform::POINT at = GripPoint(c.grip);
  Press(at.x, at.y);
  ASSERT_TRUE(Dragging(c.grip));
  const double before = Value(c.grip);
  MoveTo(at.x + 6, at.y - 8);
  ASSERT_NE(Value(c.grip), before) << "the drag works";

  switch (c.loss) {
    case Loss::kAnotherWindowCaptures: {
      // The host's window takes the mouse while the button is still down,
      // then lets it go again.
      platform::SetCapture(hostWindow);
      Pump();
      platform::ReleaseCapture();
      Pump();
      break;
    }
    case Loss::kReleaseUnseen: {
      // The button is up (released over another application), and the next
      // move the dragging window sees carries no button.
      const platform::HWND dragging = platform::GetCapture();
      ASSERT_NE(dragging, nullptr);
      platform::POINT p{at.x + 6, at.y - 8};
      platform::ClientToScreen(EditorWindow(), &p);
      platform::ScreenToClient(dragging, &p);
      platform::PostMessageA(dragging, platform::WM_MOUSEMOVE, 0,
                          platform::MAKELPARAM(static_cast<platform::WORD>(p.x), static_cast<platform::WORD>(p.y)));
      Pump();
      break;
    }
  }
  EXPECT_FALSE(Dragging(c.grip));
  const double after = Value(c.grip);

  // The pointer wanders over the control with the button (still) held: a
  // drag that ended does not come back.
  for (int i = 1; i <= 5; ++i) MoveTo(at.x - 4 * i, at.y + 7 * i);
  EXPECT_EQ(Value(c.grip), after);
  EXPECT_FALSE(Dragging(c.grip));
  Release(at.x, at.y);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, EditorCaptureTest,
    ::testing::Values(CaptureCase{"KnobCaptureTaken", Grip::kKnob, Loss::kAnotherWindowCaptures},
                      CaptureCase{"KnobReleaseUnseen", Grip::kKnob, Loss::kReleaseUnseen},
                      CaptureCase{"SliderCaptureTaken", Grip::kSlider, Loss::kAnotherWindowCaptures},
                      CaptureCase{"SliderReleaseUnseen", Grip::kSlider, Loss::kReleaseUnseen},
                      CaptureCase{"MarkerCaptureTaken", Grip::kMarker, Loss::kAnotherWindowCaptures},
                      CaptureCase{"MarkerReleaseUnseen", Grip::kMarker, Loss::kReleaseUnseen}),
    [](const ::testing::TestParamInfo<CaptureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test

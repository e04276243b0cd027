// The image slider: value and thumb position, dragging with capture, jumps
// over the track, wheel and keys, double click, the notifications it sends
// or posts to its parent, the thumb drawn (pixels) and the window class.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/drawing_parent.h"
#include "widgets/image_slider.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;
using widget_test::ParentWindowTest;
using widget_test::Received;

// Background: every pixel distinct; thumb: opaque magenta.
ARGB SliderArt(int x, int y) {
  // The 21 by 56 bitmap keeps both channels inside one byte: x = 20 gives red 160 and y = 55 gives
  // green 220. Blue stays at 0x40, so no background pixel can pass for the magenta thumb.
  return 0xFF000000u | (static_cast<ARGB>(x * 8) << 16) | (static_cast<ARGB>(y * 4) << 8) | 0x40u;
}
ARGB ThumbArt(int, int) { return 0xFFFF00FF; }
constexpr std::uint32_t kMagenta = 0xFF00FF;

// The value shown at a thumb position of the editor's slider.
float ValueAt(int position) { return -18.0f + 36.0f * static_cast<float>(49 - position) / 41.0f; }

constexpr int kThumbCentreX = 11;  // (12 + 9 - 15) / 2 + 1 + 15 / 2

class SliderTest : public ParentWindowTest {
 protected:
  void SetUp() override {
    ParentWindowTest::SetUp();
    for (WORD id : {126, 127, 128, 129}) module_.AddBitmap(id, widget_test::DibBytes(21, 56, SliderArt));
    // The thumb goes in only while with_thumb_ is set, so a derived fixture has to clear that flag
    // before it calls this SetUp.
    if (with_thumb_) module_.AddPng(130, widget_test::PngBytes(15, 15, ThumbArt));
    UseModule();
  }

  // The editor's first band gain slider.
  std::unique_ptr<ImageSlider> MakeSlider(int index = 0, WORD bitmap = 129, int x = 59) {
    // The thumb's centre travels from row 8 at value 18 to row 49 at value -18, so 41 pixels span
    // 36 units and one pixel is worth about 0.878.
    auto slider = std::make_unique<ImageSlider>(index, parent_, x, 0, 0, 21, 56, bitmap, 9, 8, 12, 49,
                                                -18.0f, 18.0f);
    ProcessPendingMessages();
    return slider;
  }

  // The rows where the thumb's centre column shows the thumb.
  void ExpectThumbCentredAt(HWND hwnd, int centre) {
    // Fifteen rows, centre - 7 to centre + 7, belong to the thumb. With the centre at 49 that
    // reaches row 56, one past the window's last row, so only fourteen of them are checked there.
    for (int y = 0; y < 56; ++y) {
      const bool in_thumb = y >= centre - 7 && y <= centre + 7;
      const std::uint32_t expected =
          in_thumb ? kMagenta : (SliderArt(kThumbCentreX, y) & 0xFFFFFF);
      ASSERT_EQ(ShownPixel(hwnd, kThumbCentreX, y), expected) << "row " << y;
    }
  }

  // Each notification carries a difference, not the new value, so the sum must equal how far the
  // value has moved since the log was last empty.
  float TotalChange() {
    float total = 0;
    for (const Received& r : LogOf(MSG_SLIDER_MOVED)) total += r.change;
    return total;
  }

  bool with_thumb_ = true;
};

TEST_F(SliderTest, NewSliderShowsItsMiddleValueAndSitsInTheSliderRow) {
  auto slider = MakeSlider();
  ASSERT_NE(slider->window(), nullptr);
  EXPECT_EQ(slider->value(), 0.0f);
  EXPECT_EQ(slider->default_value(), 0.0f);
  // Value 0 lies at 49 - 18 * 41 / 36 = 28.5, and the position is that without its fraction, 28.
  // The value stays exactly 0, although ValueAt(28) is about 0.44.
  EXPECT_EQ(slider->position(), 28);
  RECT r{};
  GetWindowRect(slider->window(), &r);
  EXPECT_EQ(r.left - kParentX, 59);
  EXPECT_EQ(r.top - kParentY, 184);
  EXPECT_EQ(r.right - r.left, 21);
  EXPECT_EQ(r.bottom - r.top, 56);
  EXPECT_EQ(GetParent(slider->window()), parent_);
  ExpectThumbCentredAt(slider->window(), 28);
  // The background away from the thumb is the bitmap's.
  EXPECT_EQ(ShownPixel(slider->window(), 1, 2), SliderArt(1, 2) & 0xFFFFFF);
  EXPECT_EQ(ShownPixel(slider->window(), 20, 55), SliderArt(20, 55) & 0xFFFFFF);
  EXPECT_TRUE(Log().empty());
}

TEST_F(SliderTest, SetValueMovesTheThumbClampsAndNotifiesNothing) {
  struct Case {
    float set;
    int position;
    float stored;
  };
  // Positions drop the fraction while the stored value keeps what was set: 9 lies at 18.25 and
  // shows at 18, -4.5 lies at 33.625 and shows at 33. Only values outside -18 to 18 are stored
  // changed.
  const Case cases[] = {
      {30, 8, 18}, {-30, 49, -18}, {18, 8, 18}, {-18, 49, -18}, {9, 18, 9}, {-4.5f, 33, -4.5f},
  };
  auto slider = MakeSlider();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    slider->SetValue(c.set);
    EXPECT_EQ(slider->position(), c.position);
    EXPECT_EQ(slider->value(), c.stored);
    ExpectThumbCentredAt(slider->window(), c.position);
  }
  EXPECT_TRUE(Log().empty());
}

TEST_F(SliderTest, DraggingUp41PixelsFromTheBottomReachesTheMaximum) {
  auto slider = MakeSlider();
  slider->SetValue(-18);
  const HWND w = slider->window();
  MoveTo(w, kThumbCentreX, 49);
  Button(true);
  ASSERT_EQ(LogOf(MSG_SLIDER_GRAB).size(), 1u);
  // wParam is the slider's index; lParam is 1 when the drag begins and 0 when it ends.
  EXPECT_EQ(LogOf(MSG_SLIDER_GRAB)[0].wParam, 0u);
  EXPECT_EQ(LogOf(MSG_SLIDER_GRAB)[0].lParam, 1);
  EXPECT_EQ(GetCapture(), w);
  EXPECT_TRUE(slider->dragging());

  // Rows 48 down to 8 make 41 moves of one pixel, so each must report 36 / 41, about 0.878. The
  // end value is compared exactly: it has to be 18, free of summed rounding errors.
  for (int y = 48; y >= 8; --y) MoveTo(w, kThumbCentreX, y);
  EXPECT_EQ(slider->value(), 18.0f);
  EXPECT_EQ(slider->position(), 8);
  const std::vector<Received> moves = LogOf(MSG_SLIDER_MOVED);
  ASSERT_EQ(moves.size(), 41u);
  for (const Received& m : moves) EXPECT_NEAR(m.change, 36.0f / 41.0f, 1e-5f);
  EXPECT_NEAR(TotalChange(), 36.0f, 1e-4f);
  ExpectThumbCentredAt(w, 8);

  Button(false);
  const std::vector<Received> grabs = LogOf(MSG_SLIDER_GRAB);
  ASSERT_EQ(grabs.size(), 2u);
  EXPECT_EQ(grabs[1].lParam, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(slider->dragging());
}

TEST_F(SliderTest, DragFollowsThePointersMovementPastTheEndsAndOutsideTheWindow) {
  auto slider = MakeSlider();
  const HWND w = slider->window();
  MoveTo(w, kThumbCentreX, 28);
  Button(true);
  // Far above the window (negative client y under capture): stops at the top.
  MoveTo(w, kThumbCentreX + 30, -40);
  // The pointer went up 68 rows but the thumb had only 20 to go, and the excess is not remembered.
  // That is why the 10 rows back down show at once, as position 18.
  EXPECT_EQ(slider->position(), 8);
  EXPECT_EQ(slider->value(), 18.0f);
  // Coming back down by 10 moves the thumb 10 from where it stopped.
  MoveTo(w, kThumbCentreX + 30, -30);
  EXPECT_EQ(slider->position(), 18);
  // A move without vertical change sends nothing.
  const std::size_t sent = LogOf(MSG_SLIDER_MOVED).size();
  MoveTo(w, kThumbCentreX, -30);
  EXPECT_EQ(LogOf(MSG_SLIDER_MOVED).size(), sent);
  Button(false);
  // The value started at 0, so the changes of 18 and about -8.78 add up to the final value, about
  // 9.22.
  EXPECT_NEAR(TotalChange(), slider->value(), 1e-4f);
}

TEST_F(SliderTest, PressBesideTheThumbStartsNothingButTheLeftButtonOverTheTrackJumps) {
  auto slider = MakeSlider();
  const HWND w = slider->window();
  MoveTo(w, 10, 45);  // on the slot, below the thumb
  Button(true);
  // With its centre at 28 the thumb covers rows 21 to 35, so a press on row 45 misses it. The
  // press still gives the slider the focus.
  EXPECT_FALSE(slider->dragging());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(slider->position(), 28);
  EXPECT_TRUE(LogOf(MSG_SLIDER_GRAB).empty());
  EXPECT_EQ(GetFocus(), w);

  struct Move {
    int x, y;
    int position;
  };
  // The rows build on each other: the left button stays held from the press above, and a move that
  // misses the track keeps the position of the row before.
  const Move moves[] = {
      {10, 44, 44},  // over the track, only the left button: jumps
      {10, 44, 44},  // same place: nothing
      {15, 20, 44},  // beside the narrow track: nothing
      {11, 12, 12},  // back over the track
      {10, 49, 12},  // the track's bottom edge is outside it
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.y);
    MoveTo(w, m.x, m.y);
    EXPECT_EQ(slider->position(), m.position);
  }
  const std::vector<Received> jumps = LogOf(MSG_SLIDER_MOVED);
  ASSERT_EQ(jumps.size(), 2u);
  // The first jump lands on -18 + 36 * 5 / 41, about -13.61.
  EXPECT_NEAR(jumps[0].change, ValueAt(44), 1e-4f);  // from 0
  // With Shift held as well, moves over the track do not jump.
  Key(VK_SHIFT, true);
  MoveTo(w, 10, 30);
  EXPECT_EQ(slider->position(), 12);
  Key(VK_SHIFT, false);
  Button(false);
  // Without a button, nothing either.
  MoveTo(w, 10, 40);
  EXPECT_EQ(slider->position(), 12);
}

TEST_F(SliderTest, WheelMovesOnePixelPerNotchScaledByModifierKeys) {
  struct Case {
    const char* what;
    int delta;
    bool control, shift;
    int moved;  // pixels down
  };
  // Control multiplies the step by 4 and Shift by 8; with both held Shift decides, unlike with the
  // arrow keys.
  const Case cases[] = {
      {"toward the user", -120, false, false, 1},
      {"away from the user", 120, false, false, -1},
      {"two notches", -240, false, false, 2},
      {"with Control", 120, true, false, -4},
      {"with Shift", -120, false, true, 8},
      {"with Control and Shift", 120, true, true, -8},
      {"less than a notch", 60, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto slider = MakeSlider();
    const HWND w = slider->window();
    Click(w, 3, 3);  // focus, away from the thumb
    Log().clear();
    if (c.control) Key(VK_CONTROL, true);
    if (c.shift) Key(VK_SHIFT, true);
    // Pressing Shift makes the slider post a message of its own to the parent, so the log is
    // emptied again before the wheel turns.
    Log().clear();
    Wheel(c.delta);
    if (c.shift) Key(VK_SHIFT, false);
    if (c.control) Key(VK_CONTROL, false);
    EXPECT_EQ(slider->position(), 28 + c.moved);
    const std::vector<Received> moves = LogOf(MSG_SLIDER_MOVED);
    // Half a notch moves nothing yet still sends one message, with a change of 0. ValueAt(28)
    // would not fit that case, because the value is still the exact 0 and not the 0.44 of that
    // pixel.
    ASSERT_EQ(moves.size(), 1u);
    // From the middle value 0 to the value of the new position.
    EXPECT_NEAR(moves[0].change, c.moved ? ValueAt(28 + c.moved) : 0.0f, 1e-4f);
  }
}

TEST_F(SliderTest, ArrowKeysStepTwoPixelsOrMoreWithModifiersAndAlwaysNotify) {
  struct Case {
    const char* what;
    int key;
    bool control, shift;
    float start;
    int moved;
  };
  // Plain keys step 2 pixels, Control 4 and Shift 8, and Control decides when both are held. From
  // -17 the thumb stands at 47 (47.86 without its fraction); 8 more would be 55, so it stops at
  // 49.
  const Case cases[] = {
      {"up", VK_UP, false, false, 0, -2},
      {"down", VK_DOWN, false, false, 0, 2},
      {"up with Control", VK_UP, true, false, 0, -4},
      {"down with Shift", VK_DOWN, false, true, 0, 8},
      {"Control wins over Shift", VK_DOWN, true, true, 0, 4},
      {"up at the top", VK_UP, false, false, 18, 0},
      {"down near the bottom stops there", VK_DOWN, false, true, -17, 49 - 47},  // 47 + 8 clamps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto slider = MakeSlider();
    slider->SetValue(c.start);
    const int before = slider->position();
    const float value_before = slider->value();
    SetFocus(slider->window());
    if (c.control) Key(VK_CONTROL, true);
    if (c.shift) Key(VK_SHIFT, true);
    Log().clear();
    Key(c.key, true);
    Key(c.key, false);
    if (c.shift) Key(VK_SHIFT, false);
    if (c.control) Key(VK_CONTROL, false);
    EXPECT_EQ(slider->position(), before + c.moved);
    const std::vector<Received> moves = LogOf(MSG_SLIDER_MOVED);
    // A key press at the end stop still sends its one message, and releasing the key adds no
    // second one.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].change, slider->value() - value_before, 1e-5f);
    if (c.moved == 0) {
      EXPECT_EQ(moves[0].change, 0.0f);
    }
  }
}

TEST_F(SliderTest, DoubleClickRestoresTheDefaultAndAlwaysNotifies) {
  struct Case {
    float start;
    float change;
  };
  const Case cases[] = {{0, 0}, {9, -9}, {-18, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    auto slider = MakeSlider();
    slider->SetValue(c.start);
    // Column 3 is just left of the thumb, which starts at column 4 and covers row 50 when the
    // value is -18. The first click therefore changes nothing, and the second completes the double
    // click.
    Click(slider->window(), 3, 50);
    Log().clear();
    Click(slider->window(), 3, 50);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(slider->position(), 28);
    const std::vector<Received> moves = LogOf(MSG_SLIDER_MOVED);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].change, c.change);
    AdvanceClock(1000);  // the next case's first click is no double click
  }
}

TEST_F(SliderTest, MovesAreSentDuringTheInputAndShiftKeysArePosted) {
  auto slider = MakeSlider(2, 127, 308);
  const HWND w = slider->window();
  // Sent: handled by the parent before the slider's own handling returns.
  SendMessageA(w, WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0].message, MSG_SLIDER_MOVED);
  EXPECT_EQ(Log()[0].wParam, 2u);
  EXPECT_NEAR(Log()[0].change, ValueAt(30), 1e-5f);  // from 0

  struct Case {
    UINT key_message;
    UINT posted;
  };
  const Case cases[] = {{WM_KEYDOWN, MSG_SHIFT_DOWN}, {WM_KEYUP, MSG_SHIFT_UP}};
  for (const Case& c : cases) {
    Log().clear();
    SendMessageA(w, c.key_message, VK_SHIFT, 0);
    EXPECT_TRUE(Log().empty()) << "posted, so not there yet";
    MSG queued{};
    // PM_NOREMOVE only looks: the message stays queued for ProcessPendingMessages to deliver.
    ASSERT_TRUE(PeekMessageA(&queued, parent_, c.posted, c.posted, PM_NOREMOVE));
    ProcessPendingMessages();
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].message, c.posted);
    EXPECT_EQ(Log()[0].wParam, 0u);
    EXPECT_EQ(Log()[0].lParam, reinterpret_cast<LPARAM>(w));
  }
}

TEST_F(SliderTest, DisabledSliderShowsNoThumbAtTheNextDraw) {
  auto slider = MakeSlider();
  EnableWindow(slider->window(), FALSE);
  // This call is here for the redraw it causes, which is when the disabled state takes the thumb
  // away.
  slider->SetValue(5);
  for (int y = 0; y < 56; ++y)
    ASSERT_EQ(ShownPixel(slider->window(), kThumbCentreX, y), SliderArt(kThumbCentreX, y) & 0xFFFFFF) << y;
  EnableWindow(slider->window(), TRUE);
  slider->SetValue(0);
  ExpectThumbCentredAt(slider->window(), 28);
}

TEST_F(SliderTest, FirstSliderRegistersTheClassAndTheLastUnregistersIt) {
  WNDCLASSEXA info{};
  info.cbSize = sizeof(info);
  // A slider left alive by another test would make this fail, since the class stays registered as
  // long as one exists.
  EXPECT_FALSE(GetClassInfoExA(nullptr, ImageSlider::kClassName, &info));
  auto first = MakeSlider(0);
  ASSERT_TRUE(GetClassInfoExA(nullptr, ImageSlider::kClassName, &info));
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
  auto second = MakeSlider(1, 128, 183);
  ASSERT_NE(second->window(), nullptr);
  EXPECT_EQ(ImageSlider::LiveCount(), 2);
  // Without its background bitmap a slider has no window and is not counted.
  auto without = MakeSlider(2, 199, 308);
  EXPECT_EQ(without->window(), nullptr);
  EXPECT_EQ(ImageSlider::LiveCount(), 2);
  without.reset();
  first.reset();
  // The sliders share one class, so it has to outlive the first of them for the one that remains.
  EXPECT_TRUE(GetClassInfoExA(nullptr, ImageSlider::kClassName, &info));
  EXPECT_TRUE(IsWindow(second->window()));
  const HWND last = second->window();
  second.reset();
  EXPECT_FALSE(IsWindow(last));
  EXPECT_FALSE(GetClassInfoExA(nullptr, ImageSlider::kClassName, &info));
  EXPECT_EQ(ImageSlider::LiveCount(), 0);
}

class SliderWithoutThumbTest : public SliderTest {
 protected:
  void SetUp() override {
    with_thumb_ = false;
    SliderTest::SetUp();
  }
};

TEST_F(SliderWithoutThumbTest, ShowsOnlyTheBackgroundAndCannotBeGrabbed) {
  auto slider = MakeSlider();
  ASSERT_NE(slider->window(), nullptr);
  for (int y = 0; y < 56; ++y)
    ASSERT_EQ(ShownPixel(slider->window(), kThumbCentreX, y), SliderArt(kThumbCentreX, y) & 0xFFFFFF) << y;
  // This is where the thumb of a new slider would be, so the press would start a drag if a thumb
  // had been loaded.
  MoveTo(slider->window(), kThumbCentreX, 28);
  Button(true);
  EXPECT_FALSE(slider->dragging());
  Button(false);
  EXPECT_TRUE(LogOf(MSG_SLIDER_GRAB).empty());
}

}  // namespace
}  // namespace trivo

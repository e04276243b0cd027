/*
 * Hosts a knob set in the parent window, forwards the window's input to it and judges the drawing
 * from composed pixels. The background has a constant green of 0x80 and the dot has none, so
 * missing green shows where the dot lies. MakeKnobs has to run before a knob is added, and the
 * knobs are given the device context of the current back buffer.
 */
#include "support/knob_harness.h"

namespace trivo::widget_test {

using namespace platform;

namespace {

ARGB Dot(int, int) { return 0xFFFF00FF; }

}  // namespace

ARGB KnobTest::Background(int x, int y) {
  // The masks make both channels wrap at 256: at (10, 2) red is 392 - 256 = 136 and blue is 96.
  const unsigned red = (x * 37 + y * 11) & 0xFF;
  const unsigned blue = (x * 5 + y * 23) & 0xFF;
  return 0xFF000000u | (red << 16) | (kBackgroundGreen << 8) | blue;
}

void KnobTest::SetUp() {
  ControlsTest::SetUp();
  FreshBackground();
  SetParentHook([this](UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    // The hook is in place before MakeKnobs has run, and messages can arrive in between.
    if (!knobs_) return std::nullopt;
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    switch (msg) {
      case WM_LBUTTONDOWN:
        knobs_->Press(x, y);
        break;
      case WM_LBUTTONUP:
        knobs_->Release();
        break;
      case WM_MOUSEMOVE:
        knobs_->Drag(x, y);
        break;
      case WM_LBUTTONDBLCLK:
        if (!knobs_->Dragging()) knobs_->DoubleClick(x, y);
        break;
      case WM_MOUSEWHEEL:
        knobs_->Wheel(wParam);
        break;
      case WM_KEYDOWN:
        knobs_->Key(static_cast<int>(wParam));
        return 0;
      case WM_KILLFOCUS:
        knobs_->Deselect();
        break;
      default:
        break;
    }
    return std::nullopt;
  });
}

void KnobTest::FreshBackground() {
  // No message is handled between replacing the buffer and naming the new one, so the parent does
  // not paint from the deleted device context.
  back_ = std::make_unique<BackBuffer>(kParentWidth, kParentHeight, Background);
  PaintParentFrom(back_->dc());
  InvalidateRect(Parent(), nullptr, FALSE);
  ProcessPendingMessages();
}

void KnobTest::TearDown() {
  // The knobs go first, while their parent exists. The hook captures this fixture and must not
  // outlast it, and the back buffer is freed only once the parent has stopped painting from it.
  knobs_.reset();
  SetParentHook(nullptr);
  ControlsTest::TearDown();
  PaintParentFrom(nullptr);
  back_.reset();
}

KnobSet& KnobTest::MakeKnobs(bool withPointerImage) {
  // The image has to be in the module before UseModule registers the table.
  if (withPointerImage) module_.AddPng(KnobSet::kPointerImageId, PngBytes(7, 7, Dot));
  UseModule();
  knobs_ = std::make_unique<KnobSet>(Parent());
  return *knobs_;
}

Knob* KnobTest::AddBandKnob(int id, int left, int top, double value) {
  Knob* k =
      knobs_->AddKnob(RECT{left, top, left + 28, top + 28}, back_->dc(), kMinAngle, kMaxAngle, id);
  // AddKnob is not told the range, default or scale, so they are filled in before SetValue is
  // called.
  k->minimumValue = 5;
  k->maximumValue = 22000;
  k->defaultValue = 1000;
  k->logarithmic = 1;
  knobs_->SetValue(id, value);
  return k;
}

Knob* KnobTest::AddMasterKnob(int id, int left, int top, double value) {
  Knob* k =
      knobs_->AddKnob(RECT{left, top, left + 28, top + 28}, back_->dc(), kMinAngle, kMaxAngle, id);
  k->minimumValue = -10;
  k->maximumValue = 10;
  k->defaultValue = 0;
  k->logarithmic = 0;
  knobs_->SetValue(id, value);
  return k;
}

std::optional<DotPosition> KnobTest::MeasuredDot(const RECT& r) {
  const std::vector<std::uint32_t> pixels = ParentPixels();
  double sum = 0, sumX = 0, sumY = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const double green = (pixels[y * kParentWidth + x] >> 8) & 0xFF;
      // Green 0x80 counts as 0, 0x40 as half and 0 as fully covered. Pixels greener than the
      // background come out negative and are skipped.
      const double cover = 1.0 - green / kBackgroundGreen;
      if (cover <= 0.0) continue;
      sum += cover;
      sumX += cover * x;
      sumY += cover * y;
    }
  // Less than one whole pixel of cover counts as no dot, which also rules out dividing by zero.
  // Cover 1 at x = 10 and 0.5 at x = 11 gives 15.5 / 1.5 = 10.33.
  if (sum < 1.0) return std::nullopt;
  return DotPosition{static_cast<float>(sumX / sum), static_cast<float>(sumY / sum)};
}

bool KnobTest::BackgroundOutside(const RECT& except) {
  const std::vector<std::uint32_t> pixels = ParentPixels();
  for (int y = 0; y < kParentHeight; ++y)
    for (int x = 0; x < kParentWidth; ++x) {
      // Right and bottom are exclusive, so an empty rectangle has the whole parent checked.
      if (x >= except.left && x < except.right && y >= except.top && y < except.bottom) continue;
      if (pixels[y * kParentWidth + x] != (Background(x, y) & 0xFFFFFF)) return false;
    }
  return true;
}

}  // namespace trivo::widget_test

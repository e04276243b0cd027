/*
 * Composes a still picture of the editor by pasting already drawn resources, looked up by id, at
 * the positions of the layout. The background goes down first, then the display, the four band
 * strips and the bottom row, and text is drawn after the field it sits on, since later drawing
 * covers earlier. The values and switch states are fixed samples. Every id used here must be in
 * the map, because a lookup with at() throws when one is missing.
 */
#include "tools/skins/skin_preview.h"

#include <cmath>
#include <string>

#include "tools/skins/skin_layout.h"

namespace trivo::skins {
namespace L = layout;
namespace {

constexpr double kPi = 3.14159265358979323846;

// Frame `frame` of a strip of `frames` placed with its top-left at (x, y).
void Place(Canvas& target, const DrawnResources& drawn, int id, int frames, int frame, int x,
           int y) {
  const Canvas& strip = *drawn.at(id);
  // Frames lie side by side with equal widths: a strip 60 wide with 2 frames has frames of 30, and
  // frame 1 starts at x 30.
  const int w = strip.width() / frames;
  // The frame is cut out into a tile of its own, so that pasting does not bring the neighbouring
  // frames along. The tile has alpha when the strip has it.
  Canvas tile(w, strip.height(), strip.with_alpha());
  strip.CopyTo(tile, frame * w, 0);
  target.Paste(tile, x, y);
}

// White text as the read-outs draw it, anchored like the text lines.
void Readout(Canvas& target, double x, double y, const std::string& text, double points,
             bool centred, bool bold = false) {
  TextStyle style;
  style.family = "DejaVu Sans";
  style.bold = bold;
  // The factors cancel out, so the size in pixels equals the points: 5 * 96 / 72 * 0.75 = 5.
  style.size_px = points * 96.0 / 72.0 * 0.75;
  style.colour = Hex(0xFFFFFF);
  target.Text(x, y + style.size_px * 0.55, text, style, centred ? Align::kCentre : Align::kLeft);
}

// Maps t from 0 to 1 onto 30 to 330 degrees, measured clockwise from straight down, so 0 is lower
// left, 0.5 the top and 1 lower right. The centre is half of the 28-pixel knob side and the dot
// runs at radius 10. For the master knob at (387, 322) with t = 0.5 the centre is (401, 336) and
// the dot's point (401, 326).
void Knob(Canvas& target, const DrawnResources& drawn, int x, int y, double t) {
  const double angle = kPi / 6.0 + t * (10.0 * kPi / 6.0);
  const double cx = x + 14.0, cy = y + 14.0;
  const int px = static_cast<int>(cx - 10.0 * std::sin(angle));
  const int py = static_cast<int>(cy + 10.0 * std::cos(angle));
  target.Paste(*drawn.at(145), px - 3, py - 3);
}

}  // namespace

void DrawPreview(Canvas& target, const DrawnResources& drawn) {
  target.Paste(*drawn.at(101), 0, 0);
  // The toggle positions are relative to the display, so it is composed on its own canvas first.
  // The toggle at (476, 36) ends up at (487, 58) in the editor.
  Canvas display(L::kDisplay.w, L::kDisplay.h, false);
  display.Paste(*drawn.at(102), 0, 0);
  Place(display, drawn, 103, 2, 0, L::kToggleSpectrum.x, L::kToggleSpectrum.y);
  Place(display, drawn, 103, 2, 0, L::kToggleFill.x, L::kToggleFill.y);
  Place(display, drawn, 103, 2, 1, L::kToggleTotal.x, L::kToggleTotal.y);
  Place(display, drawn, 103, 2, 1, L::kToggleBands.x, L::kToggleBands.y);
  Place(display, drawn, 103, 2, 0, L::kToggleShow.x, L::kToggleShow.y);
  target.Paste(display, L::kDisplayAt.x, L::kDisplayAt.y);

  const int kinds[4] = {2, 3, 3, 1};
  // Neighbouring bands share a crossover: each high text and knob position equals the low one of
  // the next band, so they have to be changed together.
  const char* lows[4] = {"5", "120", "1.5k", "6.0k"};
  const char* highs[4] = {"120", "1.5k", "6.0k", "22k"};
  const double low_t[4] = {0.0, 0.42, 0.69, 0.84};
  const double high_t[4] = {0.42, 0.69, 0.84, 1.0};
  for (int b = 0; b < 4; ++b) {
    // The slider ids run downwards, 129 for the first band to 126 for the last, unlike the ids
    // that add b below.
    Place(target, drawn, 129 - b, 1, 0, L::kSliderX[b], L::kSliderY);
    // Half of the 56-pixel slider height, less 7, puts the thumb at y 205, near the middle of its
    // travel, to go with the gain text of 0.0.
    target.Paste(*drawn.at(130), L::kSliderX[b] + 4, L::kSliderY + 28 - 7);
    Place(target, drawn, 121, 5, kinds[b], L::kPhaseX[b], L::kSelectorY);
    // One band differs from the other three here and in the two lines below, so the picture shows
    // both frames of these buttons.
    Place(target, drawn, 113, 2, b == 2 ? 1 : 0, L::kPhaseX[b], L::kPhaseY);
    Place(target, drawn, 115 + b, 2, b == 3 ? 0 : 1, L::kActive[b].x, L::kActive[b].y);
    Place(target, drawn, 122 + b, 2, b == 1 ? 1 : 0, L::kBandLock[b].x, L::kBandLock[b].y);
    Place(target, drawn, 131, 2, 0, L::kArrowX[b], L::kArrowY);
    for (int x : {L::kLowReadoutX[b], L::kGainReadoutX[b], L::kHighReadoutX[b]}) {
      Place(target, drawn, 142, 1, 0, x, L::kReadoutY);
    }
    // An offset of 9 is about the middle of the 17-pixel field, where centred text is anchored.
    Readout(target, L::kLowReadoutX[b] + 9, L::kReadoutY + 3, lows[b], 5, true);
    Readout(target, L::kGainReadoutX[b] + 9, L::kReadoutY + 3, "0.0", 5, true);
    Readout(target, L::kHighReadoutX[b] + 9, L::kReadoutY + 3, highs[b], 5, true);
    Place(target, drawn, 143, 1, 0, L::kNameX[b], L::kLineY);
    Readout(target, L::kNameX[b], L::kLineY + 3, "L-RILEY", 5, false);
    Place(target, drawn, 142, 1, 0, L::kSlopeX[b], L::kLineY);
    Readout(target, L::kSlopeX[b] + 9, L::kLineY + 3, "24", 5, true);
    Readout(target, L::kDelayX[b] + 18, L::kDelayY + 1, "0", 5, false);
    // The unit is centred 11 pixels, half its width of 22, past the start of the digit: in the
    // first band the digit starts at x 101 and the centre is at 112.
    Readout(target, L::kDelayX[b] + 18 + 11, L::kDelayY + 1, "sam.", 5, true);
    Knob(target, drawn, L::kKnobLowX[b], L::kKnobY, low_t[b]);
    Knob(target, drawn, L::kKnobHighX[b], L::kKnobY, high_t[b]);
  }
  // Four bands have three crossovers between them, and there are three preset buttons as well, so
  // one loop places both.
  for (int n = 0; n < 3; ++n) {
    Place(target, drawn, 110 + n, 2, n == 1 ? 1 : 0, L::kCrossoverLock[n].x,
          L::kCrossoverLock[n].y);
    Place(target, drawn, 137 + n, 2, n == 0 ? 1 : 0, L::kPreset[n].x, L::kPreset[n].y);
  }
  // The channel, mute and copy pairs each show one button in frame 0 and the other in frame 1.
  Place(target, drawn, 132, 2, 1, L::kChannelLeft.x, L::kChannelLeft.y);
  Place(target, drawn, 133, 2, 0, L::kChannelRight.x, L::kChannelRight.y);
  Place(target, drawn, 114, 2, 1, L::kLink.x, L::kLink.y);
  Place(target, drawn, 120, 2, 0, L::kMuteLeft.x, L::kMuteLeft.y);
  Place(target, drawn, 119, 2, 1, L::kMuteRight.x, L::kMuteRight.y);
  Place(target, drawn, 135, 2, 0, L::kCopyLeftToRight.x, L::kCopyLeftToRight.y);
  Place(target, drawn, 136, 2, 1, L::kCopyRightToLeft.x, L::kCopyRightToLeft.y);
  Place(target, drawn, 134, 1, 0, L::kMasterReadout.x, L::kMasterReadout.y);
  Readout(target, L::kMasterReadout.x + 24, L::kMasterReadout.y + 7, "0.0", 7, true, true);
  Knob(target, drawn, L::kMasterKnob.x, L::kMasterKnob.y, 0.5);
  Place(target, drawn, 109, 2, 0, L::kBypass.x, L::kBypass.y);
  Place(target, drawn, 141, 1, 0, L::kLoad.x, L::kLoad.y);
  Place(target, drawn, 140, 1, 0, L::kSave.x, L::kSave.y);
}

}  // namespace trivo::skins

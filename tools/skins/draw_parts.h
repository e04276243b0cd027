// Small pieces shared by the backgrounds and the control images: read-out
// wells, the slider slot, the filter-kind frames, the slider thumb, the
// knob dot and the logo mark.
#pragma once

#include "tools/skins/skin_canvas.h"

namespace trivo::skins {

// A sunken field of w x h at (x, y): dark inside a one-pixel frame.
void DrawWell(Canvas& c, int x, int y, int w, int h);

// The slot and gain scale of a slider whose 21 x 56 window starts at (x, y).
void DrawSliderSlot(Canvas& c, int x, int y);

// One 13 x 10 filter-kind frame at (x, 0): 0 empty, 1 high pass (rising
// edge), 2 low pass (falling edge), 3 band pass (hump), 4 all pass (flat).
void DrawKindFrame(Canvas& c, int x, int kind);

// The slider thumb (15 x 15, alpha): a fader cap with a centre line.
void DrawThumb(Canvas& c);

// The knob pointer dot (7 x 7, alpha).
void DrawKnobDot(Canvas& c);

// The logo mark, four band humps, scaled to the canvas.
void DrawLogoMark(Canvas& c, double x, double y, double w, double h);

}  // namespace trivo::skins

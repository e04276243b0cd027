// Button strips: frames side by side, each frame drawn over a copy of the
// ground the button sits on, so that its rounded corners blend in.
#pragma once

#include <string>

#include "tools/skins/skin_canvas.h"
#include "tools/skins/skin_layout.h"

namespace trivo::skins {

enum class Glyph { kNone, kChainLink, kPadlock, kLamp, kArrowDown, kPolarity };

struct ButtonLook {
  std::string label;  // printed on the face (may be empty)
  double text_px = 7.0;
  Rgb on = palette::kAccent;  // colour of the label, glyph and lamp when on
  Glyph glyph = Glyph::kNone;
  bool flat = false;  // no raised face: glyph on the ground only
};

// Check button: frame 0 unchecked, frame 1 checked.
void DrawCheckStrip(Canvas& strip, const Canvas& ground, layout::Point at, layout::Size frame,
                    const ButtonLook& look);

// Push button: frame 0 normal, frame 1 (when the strip has it) pressed.
void DrawPushStrip(Canvas& strip, const Canvas& ground, layout::Point at, layout::Size frame,
                   int frames, const ButtonLook& look);

}  // namespace trivo::skins

// Knob bodies painted into the editor background: the pointer dot of the
// knob widget runs over them on a circle of radius 10 around the centre.
#pragma once

#include <string>

#include "tools/skins/skin_canvas.h"
#include "tools/skins/skin_layout.h"

namespace trivo::skins {

struct KnobScale {
  std::string minimum;  // printed at the lower left end of the sweep
  std::string maximum;  // lower right
  std::string middle;   // above the knob; may be empty
  int ticks = 11;
};

// The knob whose 28 x 28 square has its top-left corner at `at`.
void DrawKnobBody(Canvas& c, layout::Point at, const KnobScale& scale);

}  // namespace trivo::skins

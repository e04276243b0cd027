// The two background bitmaps: the editor (513 x 365) with everything that is
// printed on the panel, and the response display (491 x 160) with its grid.
#pragma once

#include "tools/skins/skin_canvas.h"

namespace trivo::skins {

void DrawEditorBackground(Canvas& c);
void DrawDisplayBackground(Canvas& c);

// The read-out fields as the editor's text lines show them.
void DrawSmallReadout(Canvas& c);   // 17 x 12
void DrawNameReadout(Canvas& c);    // 33 x 12
void DrawMasterReadout(Canvas& c);  // 50 x 30, with its caption

}  // namespace trivo::skins

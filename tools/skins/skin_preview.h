// A picture of the whole editor as the skin makes it look: the background
// with the display and every control placed at its position in a typical
// state, for judging the art (trivo_skins --preview FILE.png).
#pragma once

#include <map>
#include <memory>

#include "tools/skins/skin_canvas.h"

namespace trivo::skins {

using DrawnResources = std::map<int, std::unique_ptr<Canvas>>;

void DrawPreview(Canvas& target, const DrawnResources& drawn);

}  // namespace trivo::skins

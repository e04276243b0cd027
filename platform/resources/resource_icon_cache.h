// The shared icons loaded from a module; released when the module withdraws
// its resources. Internal to the layer.
#pragma once

#include "platform/win_types.h"

namespace platform {

void ReleaseModuleIcons(HMODULE module);

}  // namespace platform

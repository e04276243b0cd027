// The skin of the effect library: every bitmap, PNG image and the icon that
// the editor, the display and the widgets load by resource id, embedded in
// the library and registered under its module handle.
#pragma once

#include "platform/resources/resources.h"

namespace trivo {

// Registers the skin's resource table for `module` (the effect library's
// handle, or a test's), so that FindResourceA, LoadBitmapA and LoadIconA
// find the skin there. Called once when the library is loaded.
void RegisterSkinResources(platform::HINSTANCE module);

// Withdraws the table again, before the module goes away.
void UnregisterSkinResources(platform::HINSTANCE module);

}  // namespace trivo

// The module instance of the effect library as the platform layer sees it:
// the handle under which the library's window classes are registered and its
// bitmaps, images and icon are found.
#pragma once

#include "platform/win_types.h"

namespace trivo {

// The handle stored when the library was loaded; null before.
platform::HINSTANCE LibraryInstance();

}  // namespace trivo

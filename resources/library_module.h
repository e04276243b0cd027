// The handle of the effect library itself, by which its embedded resources
// (bitmaps, images, icon) are found. Set once when the library is loaded.
#pragma once

namespace trivo {

// Opaque: the load address of the library's image.
using ModuleHandle = const void*;

// The handle stored at load time; null before.
ModuleHandle LibraryModuleHandle();

void SetLibraryModuleHandle(ModuleHandle handle);

}  // namespace trivo

// The system libraries the layer draws, sets text and talks to the display
// with (cairo, pango, fontconfig, Xlib) are loaded on first use instead of
// with the layer: a process that never draws (a render) starts without
// their forty-odd shared objects.
//
// Code calls these libraries' functions by their own names, through the
// headers of this folder (cairo_imports.h, pango_imports.h,
// fontconfig_imports.h, x11_imports.h): each name is a macro that gives the
// library's function, looked up once for each place that calls it. A call
// that the headers do not cover links against nothing and fails at link time.
#pragma once

#include "platform/win_types.h"

namespace platform {

enum class SystemLibrary {
  kCairo,       // libcairo.so.2
  kPangoCairo,  // libpangocairo-1.0.so.0 and what it loads (pango, gobject)
  kFontconfig,  // libfontconfig.so.1
  kX11,         // libX11.so.6
};

// The named function of the library, which is loaded on the first call. A
// library or function that cannot be found ends the process with a message
// naming it: nothing could be drawn without it.
PLATFORM_API void* ImportedFunction(SystemLibrary library, const char* name);

}  // namespace platform

// The function `name` of the library, as a pointer of the declared type.
#define TRIVO_IMPORTED(library, name)                                                              \
  ([]() noexcept {                                                                                 \
    static const auto function = reinterpret_cast<decltype(&::name)>(                            \
        ::platform::ImportedFunction(::platform::SystemLibrary::library, #name)); \
    return function;                                                                               \
  }())

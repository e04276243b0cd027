// fontconfig's functions, loaded with the library on first use
// (system_library.h).
#pragma once

#include <fontconfig/fontconfig.h>

#include "platform/imports/system_library.h"

// These definitions must follow the fontconfig include: placed before it, they would rewrite the
// declarations from which TRIVO_IMPORTED takes each pointer's type. Inside its own expansion a
// name is not expanded again, so `::name` there still means the declared function.
#define FcConfigSubstitute TRIVO_IMPORTED(kFontconfig, FcConfigSubstitute)
#define FcDefaultSubstitute TRIVO_IMPORTED(kFontconfig, FcDefaultSubstitute)
#define FcFontList TRIVO_IMPORTED(kFontconfig, FcFontList)
#define FcFontMatch TRIVO_IMPORTED(kFontconfig, FcFontMatch)
#define FcFontSetDestroy TRIVO_IMPORTED(kFontconfig, FcFontSetDestroy)
#define FcObjectSetBuild TRIVO_IMPORTED(kFontconfig, FcObjectSetBuild)
#define FcObjectSetDestroy TRIVO_IMPORTED(kFontconfig, FcObjectSetDestroy)
#define FcPatternAddString TRIVO_IMPORTED(kFontconfig, FcPatternAddString)
#define FcPatternCreate TRIVO_IMPORTED(kFontconfig, FcPatternCreate)
#define FcPatternDestroy TRIVO_IMPORTED(kFontconfig, FcPatternDestroy)
#define FcPatternGetString TRIVO_IMPORTED(kFontconfig, FcPatternGetString)
#define FcPatternGetWithBinding TRIVO_IMPORTED(kFontconfig, FcPatternGetWithBinding)

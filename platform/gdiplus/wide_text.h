// Wide (UTF-16) text as the anti-aliased drawing interface takes it, and the
// conversion from the system code page (Windows-1252 here) or UTF-8.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace platform {

using WCHAR = char16_t;

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;

// Converts `length` bytes of `text` (-1: up to and including the terminator)
// into `wide`, which holds `capacity` units. Returns the units written, or
// with capacity 0 the units needed; 0 when the code page is unknown, the
// text is not valid UTF-8 (CP_UTF8) or the buffer is too small.
PLATFORM_API int MultiByteToWideChar(UINT code_page, DWORD flags, const char* text, int length,
                                  WCHAR* wide, int capacity);

// UTF-8 of `length` units of `wide` (-1: up to the terminator); unpaired
// surrogates become U+FFFD. Internal to the layer.
std::string Utf8FromWide(const WCHAR* wide, int length);

// UTF-16 of a UTF-8 string; invalid bytes become U+FFFD. Internal to the layer.
std::u16string WideFromUtf8(const std::string& utf8);

}  // namespace platform

/*
 * Converts between UTF-8, Windows-1252 and UTF-16, one code point at a time for the Unicode forms.
 * WideFromUtf8 and Utf8FromWide carry on past malformed text and put U+FFFD in its place, while
 * MultiByteToWideChar gives up on the first malformed UTF-8 sequence. The latter builds its whole
 * result in a string first, so the caller's buffer is touched only when everything fits.
 */
#include "platform/gdiplus/wide_text.h"

#include <cstring>

namespace platform {
namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the page is Latin-1. Undefined
// bytes map to the C1 control of the same value, as the platform does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    // The 20 bits left after the subtraction are split in two halves of 10: U+1F600 leaves 0xF600,
    // which gives 0xD83D and 0xDE00.
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

// Decodes one UTF-8 sequence at s[i..n); false on a malformed one.
bool DecodeUtf8(const unsigned char* s, std::size_t n, std::size_t& i, char32_t& c) {
  const unsigned char b = s[i];
  int extra = 0;
  char32_t min = 0;
  if (b < 0x80) {
    c = b;
    ++i;
    return true;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1, c = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2, c = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3, c = b & 0x07, min = 0x10000;
  } else {
    return false;
  }
  // The last continuation byte sits at i + extra, so a sequence cut off by the end is refused
  // before anything past it is read.
  if (i + static_cast<std::size_t>(extra) >= n) return false;
  for (int k = 1; k <= extra; ++k) {
    const unsigned char t = s[i + k];
    if ((t & 0xC0) != 0x80) return false;
    c = (c << 6) | (t & 0x3F);
  }
  // Refuses overlong forms (C0 80 decodes to 0, below the minimum 0x80), values beyond Unicode and
  // encoded surrogates. `i` moves only on success, so a caller that goes on after a failure must
  // advance it.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  i += extra + 1;
  return true;
}

}  // namespace

std::u16string WideFromUtf8(const std::string& utf8) {
  std::u16string out;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  while (i < n) {
    char32_t c = 0;
    if (!DecodeUtf8(s, n, i, c)) {
      c = 0xFFFD;
      // Skips one byte only, so decoding can resume inside the broken sequence: E2 82 41 gives two
      // U+FFFD and then "A".
      ++i;
    }
    AppendUtf16(out, c);
  }
  return out;
}

std::string Utf8FromWide(const WCHAR* wide, int length) {
  std::string out;
  if (!wide) return out;
  std::size_t n = 0;
  if (length < 0) {
    while (wide[n] != 0) ++n;
  } else {
    n = static_cast<std::size_t>(length);
  }
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = wide[i];
    // The check against n keeps a pair that `length` cuts in half from being joined; its first
    // half becomes U+FFFD.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

int MultiByteToWideChar(UINT code_page, DWORD /*flags*/, const char* text, int length, WCHAR* wide,
                        int capacity) {
  if (!text || capacity < 0 || (capacity > 0 && !wide)) return 0;
  // With -1 the terminator is converted and counted too: "ab" gives 3 units. An explicit length
  // adds no terminator.
  const std::size_t n = length < 0 ? std::strlen(text) + 1 : static_cast<std::size_t>(length);
  std::u16string out;
  if (code_page == CP_ACP) {
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const auto b = static_cast<unsigned char>(text[i]);
      out += (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
    }
  } else if (code_page == CP_UTF8) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < n) {
      char32_t c = 0;
      if (!DecodeUtf8(s, n, i, c)) return 0;
      AppendUtf16(out, c);
    }
  } else {
    return 0;
  }
  // The size query comes after the full conversion, so malformed UTF-8 yields 0 here too. A
  // `length` of 0 also returns 0, which callers cannot tell from a failure.
  if (capacity == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<std::size_t>(capacity)) return 0;
  std::memcpy(wide, out.data(), out.size() * sizeof(WCHAR));
  return static_cast<int>(out.size());
}

}  // namespace platform

// Text for the drawing interface comes from the system code page
// (Windows-1252) or UTF-8 and becomes UTF-16; the caller's buffer is never
// overrun.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdiplus/wide_text.h"

namespace {

using namespace platform;

TEST(WideText, ConvertsTheCodePages) {
  struct Case {
    UINT code_page;
    std::string text;
    std::u16string wide;
  };
  const Case cases[] = {
      {CP_ACP, "-18.0 dB", u"-18.0 dB"},
      {CP_ACP, "\x80 \x96 \x9F", u"\u20AC \u2013 \u0178"},  // the page's own 0x80..0x9F
      {CP_ACP, "\xB5s \xE9", u"\u00B5s \u00E9"},            // Latin-1 above
      {CP_ACP, "\x81", u"\u0081"},                          // undefined byte: its control
      {CP_UTF8, "\xC2\xB5s \xE2\x82\xAC", u"\u00B5s \u20AC"},
      {CP_UTF8, "\xF0\x9D\x84\x9E", u"\U0001D11E"},         // a surrogate pair
  };
  for (const Case& c : cases) {
    WCHAR out[32] = {};
    const int n = MultiByteToWideChar(c.code_page, 0, c.text.data(), static_cast<int>(c.text.size()), out, 32);
    EXPECT_EQ(std::u16string(out, static_cast<std::size_t>(n)), c.wide) << c.text;
    EXPECT_EQ(MultiByteToWideChar(c.code_page, 0, c.text.data(), static_cast<int>(c.text.size()), nullptr, 0), n)
        << "capacity 0 asks for the size";
  }
}

TEST(WideText, CountsTheTerminatorAndRefusesWhatDoesNotFit) {
  WCHAR out[4] = {u'x', u'x', u'x', u'x'};
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, out, 4), 4) << "-1 converts the terminator too";
  EXPECT_EQ(out[3], 0);
  WCHAR small[3] = {u'x', u'x', u'x'};
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, small, 3), 0) << "no room for the terminator";
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3(", 2, out, 4), 0) << "malformed UTF-8";
  EXPECT_EQ(MultiByteToWideChar(1251, 0, "abc", 3, out, 4), 0) << "a code page the layer does not have";
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, nullptr, 3, out, 4), 0);
}

}  // namespace

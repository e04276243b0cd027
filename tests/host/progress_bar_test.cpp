// The progress bar: redrawn in place only when the percentage changes,
// cleared at the end, and silent when not enabled (stderr not a terminal).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/progress_bar.h"

namespace trivo {
namespace {

std::string Contents(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(ProgressBar, DrawsPercentagesInPlaceAndClears) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    ProgressBar bar(file, true);
    bar.Update(0.5);
    bar.Update(0.504);  // still 50 %: not drawn again
    bar.Update(2.0);    // clamped
  }
  const std::string bar50 = "\r[" + std::string(20, '#') + std::string(20, '.') + "]  50%";
  const std::string bar100 = "\r[" + std::string(40, '#') + "] 100%";
  const std::string clear = "\r" + std::string(48, ' ') + "\r";
  EXPECT_EQ(Contents(file), bar50 + bar100 + clear);
  std::fclose(file);
}

TEST(ProgressBar, SilentWhenNotATerminal) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    ProgressBar byDefault(file);  // a temporary file is no terminal
    EXPECT_FALSE(byDefault.enabled());
    byDefault.Update(0.3);
    ProgressBar off(file, false);
    off.Update(0.7);
  }
  EXPECT_EQ(Contents(file), "");
  std::fclose(file);
}

}  // namespace
}  // namespace trivo

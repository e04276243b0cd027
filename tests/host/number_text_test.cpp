// The numbers orvane prints: the digits asked for, the shorter form, the
// non-finite values by name, and at 17 digits every double read back as itself.
#include "host/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace trivo {
namespace {

struct TextCase {
  double value;
  int digits;
  const char* text;
};

TEST(NumberText, PrintsTheDigitsAskedForInTheShorterForm) {
  const double inf = std::numeric_limits<double>::infinity();
  const TextCase cases[] = {
      {48000.0, kReportDigits, "48000"},
      {-2.5, kReportDigits, "-2.5"},
      {0.1, kReportDigits, "0.1"},
      {0.1, kRoundTripDigits, "0.10000000000000001"},
      {1.0 / 3.0, kReportDigits, "0.3333333333"},
      {1e21, kReportDigits, "1e+21"},
      {6.02e-7, kReportDigits, "6.02e-07"},
      {0.0, kRoundTripDigits, "0"},
      {std::nan(""), kReportDigits, "nan"},
      {-std::nan(""), kRoundTripDigits, "nan"},
      {inf, kReportDigits, "inf"},
      {-inf, kRoundTripDigits, "-inf"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(NumberText(c.value, c.digits), c.text) << c.value;
}

TEST(NumberText, RoundTripDigitsReadBackAsTheSameDouble) {
  const double values[] = {0.00066077909826254, -1.9259839697319, 0.92862708612481, 1.0 / 3.0,
                           std::nextafter(1.0, 2.0), 5e-324, std::numeric_limits<double>::max()};
  for (const double v : values) EXPECT_EQ(std::strtod(NumberText(v, kRoundTripDigits).c_str(), nullptr), v);
}

}  // namespace
}  // namespace trivo

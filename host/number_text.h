// Numbers as orvane prints them (info, response CSV, export, reports of
// values set): printf's %g with a given count of significant digits.
#pragma once

#include <string>

namespace trivo {

// Enough digits for a double to read back as the same double.
constexpr int kRoundTripDigits = 17;
// What the reports and the response CSV show.
constexpr int kReportDigits = 10;

// `value` with `digits` significant digits, in the shorter of the fixed and
// the exponent form, no trailing zeros; "nan", "inf" or "-inf" when it is not
// finite.
std::string NumberText(double value, int digits);

}  // namespace trivo

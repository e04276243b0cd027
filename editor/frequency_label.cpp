#include "editor/frequency_label.h"

#include <cmath>
#include <cstdio>

namespace trivo {
namespace {

// Tenths of a hertz, rounded to the nearest, held within a safe range (NaN
// reads as 0).
long long TenthsOfHertz(double hz) {
  if (!(hz == hz)) return 0;
  const double tenths = hz * 10.0;
  if (tenths >= 9.0e17) return 900000000000000000LL;
  if (tenths <= -9.0e17) return -900000000000000000LL;
  return std::llround(tenths);
}

// n / unit rounded half up, for n >= 0.
long long RoundedDivision(long long n, long long unit) { return (n + unit / 2) / unit; }

}  // namespace

FrequencyLabel FormatFrequencyLabel(double hz) {
  FrequencyLabel label{};
  // Rounded once to the tenth of a hertz that the marker read-out shows,
  // then to the precision of the range; the range is chosen by the rounded
  // value, so 999.6 Hz reads "1.0k" and 9960 Hz "10k".
  const long long tenths = TenthsOfHertz(hz);
  const char* sign = tenths < 0 ? "-" : "";
  const long long magnitude = tenths < 0 ? -tenths : tenths;
  const long long wholeHz = RoundedDivision(magnitude, 10);
  const long long tenthsOfKhz = RoundedDivision(magnitude, 1000);
  if (wholeHz < 1000) {
    std::snprintf(label.text, sizeof label.text, "%s%lld", wholeHz == 0 ? "" : sign, wholeHz);
  } else if (tenthsOfKhz < 100) {
    std::snprintf(label.text, sizeof label.text, "%s%lld.%lldk", sign, tenthsOfKhz / 10,
                  tenthsOfKhz % 10);
  } else {
    std::snprintf(label.text, sizeof label.text, "%s%lldk", sign, RoundedDivision(magnitude, 10000));
  }
  return label;
}

}  // namespace trivo

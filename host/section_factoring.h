// Factoring a filter section of order up to four into second-order sections
// with the same response. With x = z^-1, a section is
//   H(x) = (b0 + b1 x + .. + b4 x^4) / (a0 + a1 x + .. + a4 x^4).
// The roots of numerator and denominator are found (Durand-Kerner in long
// double, a cluster of roots of one multiple root replaced by its mean,
// which is accurate where the single roots are not), conjugates are paired
// into real quadratics, and each second-order section gets a denominator
// 1 + a1 x + a2 x^2 and a numerator b0 + b1 x + b2 x^2 carrying an equal
// share of the section's gain. A first-order factor has b2 = a2 = 0.
#pragma once

#include <vector>

namespace trivo {

struct SecondOrderSection {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// Appends the sections of one fourth-order section to *out; an identity
// section adds none but its gain goes into *gain (which starts at 1). False
// when a0 is zero.
bool FactorSection(const double b[5], const double a[5], std::vector<SecondOrderSection>* out,
                   double* gain);

}  // namespace trivo

// Frequency prewarping for the bilinear transform: the analog frequency that
// the bilinear transform maps exactly onto the digital frequency f.
#pragma once

#include <cmath>

namespace trivo {

constexpr double kPi = 3.14159265358979323846;

// K(f) = tan(pi f / fs): the cutoff of a prototype normalised to 1 rad/s under
// s = (1 - z^-1) / (K (1 + z^-1)).
inline double PrewarpedCutoff(double f, double fs) { return std::tan(kPi * f / fs); }

// Omega(f) = 2 tan(pi f / fs): the analog frequency that s = 2 (1 - z^-1) / (1 + z^-1)
// maps onto f.
inline double PrewarpedAnalogFrequency(double f, double fs) { return 2.0 * std::tan(kPi * f / fs); }

}  // namespace trivo

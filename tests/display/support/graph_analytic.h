// Closed-form responses of the crossover filters, for checking the display's
// curves: Butterworth and Linkwitz-Riley low and high passes as the bilinear
// transform with prewarping makes them (the analog prototype evaluated at
// s = j tan(pi f / fs) / tan(pi fc / fs)).
#pragma once

#include <complex>

namespace trivo::graph_test {

enum class Pass { kLow, kHigh };

// Butterworth of `order` (1..8).
std::complex<double> Butterworth(Pass pass, int order, double fc, double f, double fs);
// Linkwitz-Riley of even `order` (2, 4, 8): Butterworth of half the order, squared.
std::complex<double> LinkwitzRiley(Pass pass, int order, double fc, double f, double fs);

double Db(std::complex<double> h);
// log10 of grid frequency i of the display (10 Hz .. 20 kHz, 140 points).
double GridLog10Hz(int i);

}  // namespace trivo::graph_test

// Closed-form frequency responses of crossover bands, computed in long double
// from the analog prototypes and the bilinear transform, independently of any
// filter coefficients: Butterworth B_n(s) from its poles, Linkwitz-Riley as
// B_{n/2}(s)^2, Bessel from the reverse Bessel polynomial scaled to the
// Butterworth asymptote. With W = tan(pi f / fs):
//   low pass  H = 1 / D(j W / W2)
//   high pass H = 1 / D(-j W1 / W)
//   band pass H = 1 / D(j (W^2 - W1 W2) / ((W2 - W1) W))
// where D is the prototype's denominator.
#pragma once

#include <complex>

namespace trivo::testing {

using Complex = std::complex<long double>;

enum class Prototype { kLinkwitzRiley, kButterworth, kBessel };
enum class BandKind { kLowPass, kHighPass, kBandPass };

struct BandShape {
  BandKind kind;
  double lowHz;   // f1: cutoff of a high pass, lower edge of a band pass
  double highHz;  // f2: cutoff of a low pass, upper edge of a band pass
};

// B_n(s) = product over k = 1..n of (s - e^(j pi (2k + n - 1) / (2n))).
Complex ButterworthDenominator(int order, Complex s);
// theta_n(c s) / theta_n(0), theta_n(s) = sum_k (2n - k)! / (2^(n-k) k! (n-k)!) s^k,
// c = theta_n(0)^(1/n): monic with constant term 1.
Complex BesselDenominator(int order, Complex s);

// The digital band's response at f.
Complex AnalyticResponse(Prototype prototype, int order, const BandShape& band,
                         double sampleRate, double f);

}  // namespace trivo::testing

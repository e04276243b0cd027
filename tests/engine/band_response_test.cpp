// The response of what a band runs, against closed forms: a Linkwitz-Riley
// 24 dB/oct low pass is 1 / (1 + sqrt(2) s + s^2)^2 at s = j tan(pi f / fs) /
// tan(pi fc / fs), exactly -1/2 at its crossover; an All Pass band runs
// nothing and answers 1.
#include "engine/band_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>

#include "engine/design_band_filters.h"
#include "support/crossover_recorders.h"

namespace trivo {
namespace {

TEST(BandChainResponseTest, LinkwitzRileyLowPassMatchesItsClosedForm) {
  const auto settings = std::make_unique<CrossoverSettings>();
  BandSettings& band = settings->channels[1].bands[2];
  band.filterKind = kLowPass;
  band.prototype = kLinkwitzRiley;
  band.slopeOrder = 4;
  band.lowFreq = 100.0;
  band.highFreq = 1000.0;
  crossover_test::HostEventRecorder host;
  DesignBandFilters(*settings, 48000, host);

  const double pi = std::acos(-1.0);
  const double cutoff = std::tan(pi * 1000.0 / 48000.0);
  for (double f : {0.0, 20.0, 300.0, 1000.0, 2000.0, 9000.0, 20000.0}) {
    const std::complex<double> s(0.0, std::tan(pi * f / 48000.0) / cutoff);
    const std::complex<double> q = 1.0 + std::sqrt(2.0) * s + s * s;
    const std::complex<double> expected = 1.0 / (q * q);
    const std::complex<double> got = BandChainResponse(band.design, f, 48000.0);
    EXPECT_LT(std::abs(got - expected), 1e-12 * std::abs(expected) + 1e-15) << f << " Hz";
  }
  const std::complex<double> atCrossover = BandChainResponse(band.design, 1000.0, 48000.0);
  EXPECT_NEAR(atCrossover.real(), -0.5, 1e-12);
  EXPECT_NEAR(atCrossover.imag(), 0.0, 1e-12);

  band.filterKind = kAllPass;
  DesignBandFilters(*settings, 48000, host);
  EXPECT_EQ(BandChainResponse(band.design, 1000.0, 48000.0), std::complex<double>(1.0, 0.0));
}

}  // namespace
}  // namespace trivo

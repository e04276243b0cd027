// What the bands run: the first- and second-order sections made from the
// analog factors. Every pole of every setting the setters allow lies strictly
// inside the unit circle at every rate; the responses equal the analog
// closed forms at the prewarped frequency and the formula taps that the
// setup files record; noise through the most delicate settings stays bounded
// for ten seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/design/band_design.h"
#include "engine/primitives/section_cascade.h"
#include "support/cascade_response.h"
#include "support/polynomial_roots.h"

namespace trivo {
namespace {

using namespace band_codes;
using test::ComplexL;

constexpr double kRates[] = {8000,   11025,  16000,  22050,  32000,  44100,  48000,
                             88200,  96000,  176400, 192000, 352800, 384000, 768000};

// Largest pole radius of one running section, in long double from its taps.
long double PoleRadius(const CascadeSection& c) {
  const long double a1 = c.a1, a2 = c.a2;
  if (a2 == 0.0L) return std::fabs(a1);  // first order (or a pole at 0)
  const long double disc = a1 * a1 - 4.0L * a2;
  if (disc < 0.0L) return std::sqrt(a2);
  const long double root = std::sqrt(disc);
  return std::max(std::fabs((-a1 + root) / 2.0L), std::fabs((-a1 - root) / 2.0L));
}

bool Finite(const CascadeSection& c) {
  return std::isfinite(c.b0) && std::isfinite(c.b1) && std::isfinite(c.b2) && std::isfinite(c.a1) &&
         std::isfinite(c.a2);
}

// The edges the setters allow for a kind at rate fs (engine/setter_limits):
// 5 Hz up to min(fs/2, 22000) for the upper edge, the lower edge at least
// 1 Hz under it (a High Pass up to min(fs/2, 22000) - 1).
double UpperLimit(double fs) { return std::min(fs / 2.0, 22000.0); }

std::vector<double> EdgeGrid(double lowest, double highest) {
  std::vector<double> edges = {lowest, lowest + 1.0, lowest + 2.0};
  for (double f = 10.0; f < highest; f *= 1.25) edges.push_back(f);
  edges.push_back(highest - 1.0);
  edges.push_back(highest);
  std::vector<double> kept;
  for (double f : edges)
    if (f >= lowest && f <= highest) kept.push_back(f);
  return kept;
}

struct SweepResult {
  long designs = 0;
  long sections = 0;
  long double worstRadius = 0.0L;
  int failures = 0;
};

void CheckDesign(SweepResult& r, int kind, int prototype, int order, double f1, double f2, double fs) {
  const BandDesign d = DesignBand(kind, prototype, order, f1, f2, fs);
  ++r.designs;
  for (int i = 0; i < CascadeLength(d.running); ++i) {
    const CascadeSection& c = d.running.sections[i];
    ++r.sections;
    const long double radius = Finite(c) ? PoleRadius(c) : 2.0L;
    r.worstRadius = std::max(r.worstRadius, radius);
    if (!(radius < 1.0L) && r.failures++ < 10) {
      ADD_FAILURE() << "kind " << kind << " prototype " << prototype << " order " << order << " " << f1 << ".."
                    << f2 << " Hz at " << fs << ": section " << i << " pole radius " << static_cast<double>(radius);
    }
  }
}

TEST(RunningSectionsTest, EveryAllowedSettingRunsWithEveryPoleInsideTheUnitCircle) {
  SweepResult r;
  const double widths[] = {1.0, 2.0, 5.0};
  const double ratios[] = {1.1, 1.5, 2.0, 10.0, 1000.0};
  for (double fs : kRates) {
    const double top = UpperLimit(fs);
    for (int prototype = 0; prototype <= 2; ++prototype) {
      for (int order = 1; order <= 8; ++order) {
        for (double f : EdgeGrid(6.0, top)) CheckDesign(r, kLowPass, prototype, order, f - 1.0, f, fs);
        for (double f : EdgeGrid(5.0, top - 1.0)) CheckDesign(r, kHighPass, prototype, order, f, f + 1.0, fs);
        for (double f1 : EdgeGrid(5.0, top - 1.0)) {
          for (double w : widths)
            if (f1 + w <= top) CheckDesign(r, kBandPass, prototype, order, f1, f1 + w, fs);
          for (double q : ratios) CheckDesign(r, kBandPass, prototype, order, f1, std::min(f1 * q, top), fs);
          CheckDesign(r, kBandPass, prototype, order, f1, top, fs);
        }
      }
    }
  }
  std::printf("sweep: %ld designs, %ld running sections, worst pole radius %.17Lg (1 - %.3Lg)\n", r.designs,
              r.sections, r.worstRadius, 1.0L - r.worstRadius);
  RecordProperty("designs", static_cast<int>(r.designs));
  EXPECT_LT(r.worstRadius, 1.0L);
  EXPECT_GT(r.sections, 100000);
}

// ---- closed forms of the analog designs at the prewarped frequency ----

using Poly = std::vector<long double>;

// prod over Butterworth poles of order n of 1 / (x - p_k).
ComplexL ButterworthAt(int n, ComplexL x) {
  ComplexL h = 1.0L;
  for (int k = 1; k <= n; ++k) h /= x - std::polar(1.0L, test::kPiL * (2 * k + n - 1) / (2.0L * n));
  return h;
}

// The normalised low-pass prototype of a design at x (1 rad/s cutoff).
// Linkwitz-Riley low and high passes of order 8 use the rounded quartic.
ComplexL PrototypeAt(int prototype, int order, ComplexL x, bool roundedQuartic = false) {
  switch (prototype) {
    case kLinkwitzRiley: {
      if (order == 8 && roundedQuartic) {  // squared
        const ComplexL q = 1.0L / test::EvaluateDescending({1.0L, 2.613L, 3.414L, 2.613L, 1.0L}, x);
        return q * q;
      }
      const ComplexL half = ButterworthAt(order / 2, x);
      return half * half;
    }
    case kButterworth:
      return ButterworthAt(order, x);
    default:
      return 1.0L / test::EvaluateDescending(test::NormalisedBesselPolynomial(order), x);
  }
}

struct ClosedFormCase {
  int kind, prototype, order;
  double f1, f2, fs;
};

void PrintTo(const ClosedFormCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " prototype " << c.prototype << " order " << c.order << " " << c.f1 << ".." << c.f2
      << " Hz at " << c.fs;
}

// The analog response at s = j tan(pi f / fs), which the bilinear transform
// maps onto f. Bessel order 2 moves its edges by 1.272 and 0.786.
ComplexL ClosedForm(const ClosedFormCase& c, long double f) {
  long double f1 = c.f1, f2 = c.f2;
  if (c.prototype == kBessel && c.order == 2) {
    f1 *= 0.786L;
    f2 *= 1.272L;
  }
  const ComplexL s(0.0L, test::WarpL(f, c.fs));
  const long double w1 = test::WarpL(f1, c.fs), w2 = test::WarpL(f2, c.fs);
  switch (c.kind) {
    case kLowPass:
      return PrototypeAt(c.prototype, c.order, s / w2, true);
    case kHighPass:
      if (c.prototype == kLinkwitzRiley) {  // (s^m / B(s))^2 at s / w1
        const ComplexL x = s / w1;
        return PrototypeAt(c.prototype, c.order, x, true) * std::pow(x, c.order);
      }
      return PrototypeAt(c.prototype, c.order, w1 / s);
    default:
      return PrototypeAt(c.prototype, c.order, (s * s + w1 * w2) / (s * (w2 - w1)));
  }
}

class RunningClosedFormTest : public ::testing::TestWithParam<ClosedFormCase> {};

TEST_P(RunningClosedFormTest, ResponseEqualsTheAnalogDesignAtThePrewarpedFrequency) {
  const ClosedFormCase& c = GetParam();
  const BandDesign d = DesignBand(c.kind, c.prototype, c.order, c.f1, c.f2, c.fs);
  ASSERT_GT(d.running.count, 0);
  // A pole pair at angle w from z = 1 with bandwidth v lies about w v from
  // the unit circle, so the taps' rounding (1e-16) weighs 1e-16 / (w v)
  // relative near it: v is w for a low or high pass, and the smaller of w
  // and the band width for a band pass.
  const double radians = 2.0 * 3.14159265358979 / c.fs;
  const double w = radians * (c.kind == kLowPass ? c.f2 : c.f1);
  const double v = c.kind == kBandPass ? std::min(w, radians * (c.f2 - c.f1)) : w;
  const long double tolerance = 1e-10L + 4e-15L / (w * v);
  for (long double f = 1.0L; f < 0.49L * c.fs; f *= 1.07L) {
    const std::complex<double> got = CascadeResponse(d.running, static_cast<double>(f), c.fs);
    const ComplexL expected = ClosedForm(c, f);
    const long double error = std::abs(ComplexL(got.real(), got.imag()) - expected);
    EXPECT_LE(error, tolerance * std::abs(expected) + 1e-13L) << "at " << static_cast<double>(f) << " Hz";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, RunningClosedFormTest,
    ::testing::Values(
        // the defaults' kind of design and the delicate ones of low edges at high rates
        ClosedFormCase{kLowPass, kLinkwitzRiley, 4, 100, 300, 48000},
        ClosedFormCase{kHighPass, kLinkwitzRiley, 2, 300, 400, 44100},
        ClosedFormCase{kHighPass, kLinkwitzRiley, 6, 2500, 3000, 48000},
        ClosedFormCase{kHighPass, kLinkwitzRiley, 4, 11024, 11025, 22050},  // at its own edge
        ClosedFormCase{kHighPass, kButterworth, 8, 15999, 16000, 32000},
        ClosedFormCase{kHighPass, kLinkwitzRiley, 8, 5, 6, 192000},
        ClosedFormCase{kHighPass, kLinkwitzRiley, 8, 5, 6, 768000},
        ClosedFormCase{kLowPass, kLinkwitzRiley, 8, 5, 20000, 96000},
        ClosedFormCase{kBandPass, kLinkwitzRiley, 2, 600, 3000, 48000},
        ClosedFormCase{kBandPass, kLinkwitzRiley, 4, 17, 18.7, 192000},
        ClosedFormCase{kBandPass, kLinkwitzRiley, 6, 5, 6, 384000},
        ClosedFormCase{kBandPass, kLinkwitzRiley, 8, 300, 2500, 48000},
        ClosedFormCase{kLowPass, kButterworth, 1, 5, 1000, 48000},
        ClosedFormCase{kLowPass, kButterworth, 7, 5, 5000, 96000},
        ClosedFormCase{kHighPass, kButterworth, 3, 5, 6, 384000},
        ClosedFormCase{kHighPass, kButterworth, 8, 20, 30, 88200},
        ClosedFormCase{kBandPass, kButterworth, 5, 10, 11, 176400},
        ClosedFormCase{kBandPass, kButterworth, 8, 20, 21, 768000},
        ClosedFormCase{kBandPass, kButterworth, 3, 5, 22000, 48000},
        ClosedFormCase{kLowPass, kBessel, 1, 5, 2000, 48000},
        ClosedFormCase{kLowPass, kBessel, 2, 5, 1000, 48000},
        ClosedFormCase{kLowPass, kBessel, 2, 5, 18000, 48000},  // raised to 22896 Hz, no cap
        ClosedFormCase{kBandPass, kBessel, 2, 300, 18000, 48000},
        ClosedFormCase{kLowPass, kBessel, 4, 5, 6, 768000},
        ClosedFormCase{kHighPass, kBessel, 2, 300, 400, 44100},
        ClosedFormCase{kHighPass, kBessel, 3, 5, 6, 192000},
        ClosedFormCase{kBandPass, kBessel, 2, 600, 3000, 48000},
        ClosedFormCase{kBandPass, kBessel, 3, 5, 6, 384000},
        ClosedFormCase{kBandPass, kBessel, 4, 10, 11, 96000},
        ClosedFormCase{kBandPass, kBessel, 4, 200, 8000, 32000}));

// At settings where the order-4 formula taps are well conditioned, their
// expanded response and the running sections agree within rounding.
TEST(RunningSectionsTest, RunningSectionsEqualTheRecordedFormulaTaps) {
  int compared = 0;
  for (double fs : {44100.0, 48000.0}) {
    for (int prototype = 0; prototype <= 2; ++prototype) {
      for (int order = 1; order <= 8; ++order) {
        for (int kind : {kLowPass, kHighPass, kBandPass}) {
          const BandDesign d = DesignBand(kind, prototype, order, 400.0, 3000.0, fs);
          if (d.unchanged || d.sectionCount == 0) continue;
          ++compared;
          for (long double f = 20.0L; f < 20000.0L; f *= 1.1L) {
            const ComplexL taps = test::CascadeResponse(d.sections, d.sectionCount, f, fs);
            if (std::abs(taps) < 1e-3L) continue;  // deep stop band: the taps' own rounding dominates
            const std::complex<double> run = CascadeResponse(d.running, static_cast<double>(f), fs);
            EXPECT_LE(std::abs(ComplexL(run.real(), run.imag()) - taps), 1e-7L * std::abs(taps))
                << "prototype " << prototype << " kind " << kind << " order " << order << " at "
                << static_cast<double>(f) << " Hz, " << fs;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 50);
}

// The settings that grew without bound in the order-4 direct form, on white
// noise for ten seconds of audio: the output stays within a small multiple of
// the input's peak.
TEST(RunningSectionsTest, NoiseThroughTheMostDelicateSettingsStaysBoundedForTenSeconds) {
  const ClosedFormCase cases[] = {
      {kBandPass, kLinkwitzRiley, 4, 5, 6, 192000},  {kBandPass, kButterworth, 8, 5, 6, 384000},
      {kBandPass, kBessel, 4, 20, 21, 88200},        {kBandPass, kLinkwitzRiley, 8, 10, 11, 768000},
      {kHighPass, kLinkwitzRiley, 8, 5, 6, 192000},  {kHighPass, kLinkwitzRiley, 8, 5, 6, 768000},
      {kLowPass, kBessel, 4, 5, 6, 768000},          {kLowPass, kLinkwitzRiley, 8, 5, 6, 768000},
      {kBandPass, kLinkwitzRiley, 4, 17, 18.7, 192000}, {kBandPass, kLinkwitzRiley, 4, 7, 7.7, 96000}};
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  std::vector<double> block(4096);
  for (const ClosedFormCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    const BandDesign d = DesignBand(c.kind, c.prototype, c.order, c.f1, c.f2, c.fs);
    CascadeMemory memory;
    double peak = 0.0, lastSecondPeak = 0.0;
    const long total = static_cast<long>(10 * c.fs);
    for (long done = 0; done < total; done += static_cast<long>(block.size())) {
      for (double& x : block) x = noise(random);
      CascadeFilterInPlace(block.data(), static_cast<int>(block.size()), d.running, memory);
      for (double y : block) {
        peak = std::max(peak, std::fabs(y));
        if (done >= total - static_cast<long>(c.fs)) lastSecondPeak = std::max(lastSecondPeak, std::fabs(y));
      }
    }
    EXPECT_LT(peak, 8.0);
    EXPECT_GT(lastSecondPeak, 0.0);
  }
}

}  // namespace
}  // namespace trivo

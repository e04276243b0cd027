// End to end with the real effect library: orvane renders a unit impulse at
// the very first sample through a four-way split set with --set (band 1 low
// pass, bands 2 and 3 band passes, band 4 high pass at 300 Hz, 2.5 kHz and
// 10 kHz, both channels through "Link Channel"), and the complex responses
// (DTFT of the impulse responses, magnitude and phase) of every band and of
// their sum agree with the closed forms from 20 Hz to 20 kHz: within 0.01 dB
// in magnitude and 0.01 degree in phase. Skips only while libtrivo4way.so is
// not built.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "host/program_session.h"
#include "support/analytic_response.h"
#include "support/four_way_split.h"
#include "support/host_test_support.h"

namespace trivo {
namespace {

using testing::AnalyticResponse;
using testing::BandKind;
using testing::BandShape;
using testing::Complex;
using testing::Prototype;

constexpr int kRate = 48000;
// The first block after Start is filtered by the designs set before it, so
// the response starts at sample 0 like a user's first sample.
constexpr int kImpulseAt = 0;
constexpr int kResponseLength = 32768;
constexpr double kToleranceDb = 0.01;
constexpr double kTolerancePhaseDegrees = 0.01;

struct Split {
  const char* name;
  Prototype prototype;
  int order;
  const char* prototypeText;  // list entry of "Filter Protorype"
  const char* slopeText;      // list entry of "Filter Slope" for that prototype
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Split& split, std::ostream* out) { *out << split.name; }

// The DTFT of h at f, in long double.
Complex Dtft(const std::vector<double>& h, double f) {
  const long double w = 2.0L * 3.141592653589793238462643383279502884L * f / kRate;
  const Complex step(std::cos(w), -std::sin(w));
  Complex phasor = 1, sum = 0;
  for (double v : h) {
    sum += static_cast<long double>(v) * phasor;
    phasor *= step;
  }
  return sum;
}

long double Db(Complex h) { return 20.0L * std::log10(std::abs(h)); }

// The phase of measured relative to expected, in degrees (-180 .. 180].
double PhaseErrorDegrees(Complex measured, Complex expected) {
  return static_cast<double>(std::arg(measured / expected) * 180.0L / 3.141592653589793238462643383279502884L);
}

// Where measured and expected differ most, in magnitude and in phase.
struct Deviation {
  double db = 0, dbAt = 0, degrees = 0, degreesAt = 0;
  void Take(Complex measured, Complex expected, double f) {
    const double e = static_cast<double>(std::fabs(Db(measured) - Db(expected)));
    const double p = std::fabs(PhaseErrorDegrees(measured, expected));
    if (e > db) {
      db = e;
      dbAt = f;
    }
    if (p > degrees) {
      degrees = p;
      degreesAt = f;
    }
  }
};

std::vector<double> LogFrequencies(double from, double to, int count) {
  std::vector<double> f;
  for (int i = 0; i < count; ++i) f.push_back(from * std::pow(to / from, i / (count - 1.0)));
  return f;
}

class EndToEnd : public ::testing::TestWithParam<Split> {};

TEST_P(EndToEnd, BandsMatchTheClosedFormResponses) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  const Split& split = GetParam();
  testing::ScratchDirectory dir;
  std::vector<double> impulse(2 * (kImpulseAt + kResponseLength), 0.0);
  impulse[2 * kImpulseAt] = 1.0;
  impulse[2 * kImpulseAt + 1] = 1.0;
  testing::WriteWav(dir.File("impulse.wav"), kRate, 2, impulse);

  std::vector<std::string> arguments = {"render", dir.File("impulse.wav"), "-o", dir.File("out"),
                                        "--plugin", testing::kRealEffectPath};
  const testing::BandFinish asBuilt[4] = {};  // gain 0 dB, not inverted, no delay
  for (const std::string& w : testing::FourWaySplitWords(split.prototypeText, split.slopeText, asBuilt))
    arguments.push_back(w);
  const testing::ProgramRun run = testing::RunOrvane(arguments);
  ASSERT_EQ(run.exitStatus, 0) << run.err;

  std::vector<double> responses[4];
  for (int pin = 0; pin < 8; ++pin) {
    const std::string name = std::string(pin < 4 ? "left" : "right") + "-band" +
                             std::to_string(pin % 4 + 1) + ".wav";
    int rate = 0, channels = 0;
    const std::vector<double> band = testing::ReadSound(dir.File("out/" + name), &rate, &channels);
    ASSERT_EQ(band.size(), impulse.size() / 2) << name;
    std::vector<double> h(band.begin() + kImpulseAt, band.end());
    // The response has died away at the end.
    for (int i = kResponseLength - 1000; i < kResponseLength; ++i) {
      ASSERT_LT(std::fabs(h[i]), 1e-13) << name << " " << i;
    }
    if (pin < 4) {
      responses[pin] = h;
    } else {
      EXPECT_EQ(h, responses[pin - 4]) << name << ": the linked right channel differs";
    }
  }

  Deviation bands[4], summed;
  double sumMin = 1e9, sumMax = -1e9;
  for (double f : LogFrequencies(20, 20000, 241)) {
    Complex sum = 0, expectedSum = 0;
    for (int b = 0; b < 4; ++b) {
      const Complex measured = Dtft(responses[b], f);
      const Complex expected = AnalyticResponse(split.prototype, split.order, testing::kFourWayBands[b], kRate, f);
      bands[b].Take(measured, expected, f);
      sum += measured;
      expectedSum += expected;
    }
    summed.Take(sum, expectedSum, f);
    sumMin = std::min(sumMin, static_cast<double>(Db(sum)));
    sumMax = std::max(sumMax, static_cast<double>(Db(sum)));
  }
  for (int b = 0; b < 4; ++b) {
    EXPECT_LE(bands[b].db, kToleranceDb) << "band " << b + 1 << " at " << bands[b].dbAt << " Hz";
    EXPECT_LE(bands[b].degrees, kTolerancePhaseDegrees) << "band " << b + 1 << " at " << bands[b].degreesAt << " Hz";
  }
  EXPECT_LE(summed.db, kToleranceDb) << "sum at " << summed.dbAt << " Hz";
  EXPECT_LE(summed.degrees, kTolerancePhaseDegrees) << "sum at " << summed.degreesAt << " Hz";

  // Neighbours meet at the prototype's level at 1 rad/s (-6.02 dB for
  // Linkwitz-Riley, -3.01 dB for Butterworth).
  const Complex unit = split.prototype == Prototype::kBessel
                           ? 1.0L / testing::BesselDenominator(split.order, Complex(0, 1))
                       : split.prototype == Prototype::kButterworth
                           ? 1.0L / testing::ButterworthDenominator(split.order, Complex(0, 1))
                           : 1.0L / std::pow(testing::ButterworthDenominator(split.order / 2, Complex(0, 1)), 2);
  const double crossoverDb = static_cast<double>(Db(unit));
  const double points[3] = {300, 2500, 10000};
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(static_cast<double>(Db(Dtft(responses[c], points[c]))), crossoverDb, kToleranceDb)
        << "band " << c + 1 << " at " << points[c];
    EXPECT_NEAR(static_cast<double>(Db(Dtft(responses[c + 1], points[c]))), crossoverDb, kToleranceDb)
        << "band " << c + 2 << " at " << points[c];
  }
  std::cout << split.name << ": crossover level " << crossoverDb << " dB; summed bands " << sumMin << " .. "
            << sumMax << " dB (ripple " << sumMax - sumMin << " dB), off the closed form by at most " << summed.db
            << " dB and " << summed.degrees << " degrees\n";
  for (int b = 0; b < 4; ++b) {
    std::cout << "  band " << b + 1 << ": " << bands[b].db << " dB at " << bands[b].dbAt << " Hz, "
              << bands[b].degrees << " degrees at " << bands[b].degreesAt << " Hz\n";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Splits, EndToEnd,
    ::testing::Values(Split{"LinkwitzRiley4", Prototype::kLinkwitzRiley, 4, "Linkwitz-Riley", "24 dB/oct"},
                      Split{"Butterworth3", Prototype::kButterworth, 3, "Butterworth", "18 dB/oct"},
                      Split{"Bessel4", Prototype::kBessel, 4, "Bessel", "24 dB/oct"}),
    [](const ::testing::TestParamInfo<Split>& info) { return std::string(info.param.name); });

TEST(AnalyticResponse, KnownValuesOfThePrototypes) {
  // Every Butterworth polynomial has |B_n(j)| = sqrt(2); B_2(s) = s^2 + sqrt(2) s + 1.
  for (int n = 1; n <= 8; ++n) {
    EXPECT_NEAR(static_cast<double>(std::abs(testing::ButterworthDenominator(n, Complex(0, 1)))),
                std::sqrt(2.0), 1e-15)
        << n;
  }
  const Complex b2 = testing::ButterworthDenominator(2, Complex(0.5L, 0));
  EXPECT_NEAR(static_cast<double>(b2.real()), 0.25 + std::sqrt(2.0) / 2 + 1, 1e-15);
  // Bessel order 4: s^4 + 10 s^3 + 45 s^2 + 105 s + 105, scaled to constant 1 and
  // to a unit leading coefficient; order 1 is s + 1.
  const Complex one = testing::BesselDenominator(1, Complex(0.3L, 0));
  EXPECT_NEAR(static_cast<double>(one.real()), 1.3, 1e-15);
  const long double c = std::pow(105.0L, 0.25L);
  const long double x = 0.7L;
  const long double expected =
      (std::pow(c * x, 4) + 10 * std::pow(c * x, 3) + 45 * std::pow(c * x, 2) + 105 * c * x + 105) / 105;
  EXPECT_NEAR(static_cast<double>(testing::BesselDenominator(4, Complex(x, 0)).real()),
              static_cast<double>(expected), 1e-14);
  // The bilinear low pass at its cutoff, and zero response at Nyquist.
  const BandShape lp = {BandKind::kLowPass, 0, 1000};
  EXPECT_NEAR(static_cast<double>(Db(AnalyticResponse(Prototype::kLinkwitzRiley, 4, lp, 48000, 1000))),
              -6.0206, 1e-4);
  EXPECT_LT(std::abs(AnalyticResponse(Prototype::kButterworth, 3, lp, 48000, 23999.9)), 1e-10);
  // A band pass has 0 dB where W^2 = W1 W2.
  const BandShape bp = {BandKind::kBandPass, 600, 3000};
  const double centre = 48000 / M_PI * std::atan(std::sqrt(std::tan(M_PI * 600 / 48000) * std::tan(M_PI * 3000 / 48000)));
  EXPECT_NEAR(std::abs(AnalyticResponse(Prototype::kBessel, 4, bp, 48000, centre)), 1.0, 1e-12);
}

}  // namespace
}  // namespace trivo

namespace trivo {
namespace {

// The real effect's stored state through orvane: 1224 bytes, and loading it
// into a fresh instance gives back the values and the same bytes.
TEST(EndToEndState, SavedStateLoadsBackIntoAFreshInstance) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  testing::ScratchDirectory dir;
  const testing::ProgramRun save = testing::RunOrvane(
      {"info", "--plugin", testing::kRealEffectPath, "--set", "4=2", "--set", "7=3", "--set",
       "9=2500", "--set", "Band Gain [dB]=-4.5", "--set", "Filter Protorype=Bessel",
       "--save-state", dir.File("first.state")});
  ASSERT_EQ(save.exitStatus, 0) << save.err;
  const testing::ProgramRun load = testing::RunOrvane(
      {"info", "--plugin", testing::kRealEffectPath, "--set", "4=2", "--set", "7=3", "--state",
       dir.File("first.state"), "--save-state", dir.File("second.state")});
  ASSERT_EQ(load.exitStatus, 0) << load.err;
  // The report of the loaded instance shows right channel, band 3 as set.
  EXPECT_NE(load.out.find("\"Low freq [Hz]\"            real         8  range 5 .. 22000  value 2500"),
            std::string::npos) << load.out;
  EXPECT_NE(load.out.find("\"Band Gain [dB]\"           real         8  range -18 .. 18  value -4.5"),
            std::string::npos) << load.out;
  EXPECT_NE(load.out.find("\"Filter Slope\"             integer      4  list \"12 dB/oct\"=2 \"18 dB/oct\"=3 \"24 dB/oct\"=4"),
            std::string::npos) << load.out;
  std::vector<std::uint8_t> first, second;
  std::string error;
  ASSERT_TRUE(ReadStateFile(dir.File("first.state"), &first, &error)) << error;
  ASSERT_TRUE(ReadStateFile(dir.File("second.state"), &second, &error)) << error;
  EXPECT_EQ(first.size(), 1224u);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace trivo

// The real FFT against a direct DFT in long double, its scalings, layouts and
// work-buffer paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/primitives/fft.h"
#include "engine/primitives/status.h"
#include "support/guarded.h"

namespace {

using trivo::FftSpecReal;
using trivo_test::GuardedArray;
using trivo_test::PseudoRandom;
using trivo_test::SameBytes;

struct SpecOwner {
  FftSpecReal* spec = nullptr;
  SpecOwner(int order, int flag) { EXPECT_EQ(trivo::FftInitReal(&spec, order, flag, 0), trivo::kStatusOk); }
  ~SpecOwner() {
    if (spec != nullptr) trivo::FftFree(spec);
  }
  std::vector<std::uint8_t> Buffer() const {
    int bytes = -1;
    EXPECT_EQ(trivo::FftGetBufferSize(spec, &bytes), trivo::kStatusOk);
    return std::vector<std::uint8_t>(static_cast<std::size_t>(bytes));
  }
};

struct Complex {
  long double re;
  long double im;
};

// X[k], k = 0..N/2, of a real sequence by the defining sum.
std::vector<Complex> DirectDft(const std::vector<double>& x) {
  const std::size_t n = x.size();
  const long double pi = 3.141592653589793238462643383279502884L;
  std::vector<long double> c(n), s(n);
  for (std::size_t j = 0; j < n; ++j) {
    c[j] = std::cos(2.0L * pi * static_cast<long double>(j) / static_cast<long double>(n));
    s[j] = std::sin(2.0L * pi * static_cast<long double>(j) / static_cast<long double>(n));
  }
  std::vector<Complex> out(n / 2 + 1);
  for (std::size_t k = 0; k <= n / 2; ++k) {
    long double re = 0, im = 0;
    for (std::size_t t = 0; t < n; ++t) {
      const std::size_t j = (k * t) % n;
      re += x[t] * c[j];
      im -= x[t] * s[j];
    }
    out[k] = {re, im};
  }
  return out;
}

// Bin k of the packed layout X0, Re1, Im1, .., X[N/2].
Complex Packed(const double* y, std::size_t n, std::size_t k) {
  if (n == 1) return {y[0], 0};
  if (k == 0) return {y[0], 0};
  if (k == n / 2) return {y[n - 1], 0};
  return {y[2 * k - 1], y[2 * k]};
}

class FftAccuracy : public ::testing::TestWithParam<int> {};

TEST_P(FftAccuracy, MatchesDirectDftOfNoise) {
  const int order = GetParam();
  const std::size_t n = std::size_t{1} << order;
  const std::vector<double> x = PseudoRandom(n, 17u + static_cast<std::uint32_t>(order));
  SpecOwner owner(order, 8);
  std::vector<std::uint8_t> buffer = owner.Buffer();
  GuardedArray y(n);
  ASSERT_EQ(trivo::FftForwardReal(x.data(), y.data(), owner.spec, buffer.empty() ? nullptr : buffer.data()),
            trivo::kStatusOk);
  EXPECT_TRUE(y.GuardsIntact());
  const std::vector<Complex> want = DirectDft(x);
  long double peak = 0, worst = 0;
  for (std::size_t k = 0; k <= n / 2; ++k) {
    const Complex got = Packed(y.data(), n, k);
    peak = std::fmax(peak, std::hypot(want[k].re, want[k].im));
    worst = std::fmax(worst, std::hypot(got.re - want[k].re, got.im - want[k].im));
  }
  EXPECT_LT(static_cast<double>(worst / peak), 1e-13) << "order " << order;
}

INSTANTIATE_TEST_SUITE_P(Orders0To13, FftAccuracy, ::testing::Range(0, 14));

// Beyond the direct sum's reach: a unit impulse delayed by d has the
// spectrum X[k] = e^(-2 pi i k d / N), which every bin is checked against.
// These orders run every pass kind at larger strides.
class FftLargeOrders : public ::testing::TestWithParam<int> {};

TEST_P(FftLargeOrders, DelayedImpulseGivesItsRotatingPhase) {
  const int order = GetParam();
  const std::size_t n = std::size_t{1} << order;
  const std::size_t delay = (n / 3) | 1;
  std::vector<double> x(n, 0.0);
  x[delay] = 1.0;
  SpecOwner owner(order, 8);
  std::vector<std::uint8_t> buffer = owner.Buffer();
  std::vector<double> y(n);
  ASSERT_EQ(trivo::FftForwardReal(x.data(), y.data(), owner.spec, buffer.data()), trivo::kStatusOk);
  const long double pi = 3.141592653589793238462643383279502884L;
  long double worst = 0;
  for (std::size_t k = 0; k <= n / 2; ++k) {
    const std::size_t turn = (k * delay) % n;
    const long double angle = -2.0L * pi * static_cast<long double>(turn) / static_cast<long double>(n);
    const Complex got = Packed(y.data(), n, k);
    worst = std::fmax(worst, std::hypot(got.re - std::cos(angle), got.im - std::sin(angle)));
  }
  EXPECT_LT(static_cast<double>(worst), 1e-13) << "order " << order;
}

INSTANTIATE_TEST_SUITE_P(Orders14To18, FftLargeOrders, ::testing::Range(14, 19));

// The inverse through the forward transform alone: for real x with spectrum
// X, x[n] = (1/N) (Re A[n] + Im B[n]) and x[N-n] = (1/N) (Re A[n] - Im B[n]),
// where A is the transform of a = X0, 2 Re X1, .., 2 Re X[N/2-1], X[N/2],
// zeros, and B that of b = 0, 2 Im X1, .., 2 Im X[N/2-1], zeros (the cosine
// and sine halves of the inverse sum). The rounding errors of an FFT grow
// with its log2 N stages, each adding about eps times the values' rms, with
// random signs; for noise in [-1, 1) (rms 0.58) through three transforms the
// bound is 2 eps log2 N (6e-15 at 8192), four to seven times the worst
// error seen from orders 4 to 18.
class FftRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(FftRoundTrip, InverseThroughTheForwardTransformGivesTheInput) {
  const int order = GetParam();
  const std::size_t n = std::size_t{1} << order;
  const std::vector<double> x = PseudoRandom(n, 41u + static_cast<std::uint32_t>(order));
  SpecOwner owner(order, 8);
  std::vector<std::uint8_t> buffer = owner.Buffer();
  std::uint8_t* work = buffer.empty() ? nullptr : buffer.data();
  std::vector<double> spectrum(n);
  ASSERT_EQ(trivo::FftForwardReal(x.data(), spectrum.data(), owner.spec, work), trivo::kStatusOk);
  std::vector<double> a(n, 0.0), b(n, 0.0);
  for (std::size_t k = 0; k <= n / 2; ++k) {
    const Complex bin = Packed(spectrum.data(), n, k);
    const bool edge = k == 0 || k == n / 2;
    a[k] = static_cast<double>(edge ? bin.re : 2 * bin.re);
    b[k] = static_cast<double>(edge ? 0 : 2 * bin.im);
  }
  std::vector<double> ya(n), yb(n);
  ASSERT_EQ(trivo::FftForwardReal(a.data(), ya.data(), owner.spec, work), trivo::kStatusOk);
  ASSERT_EQ(trivo::FftForwardReal(b.data(), yb.data(), owner.spec, work), trivo::kStatusOk);
  const double inverseN = 1.0 / static_cast<double>(n);
  const double bound = 2.0 * 2.220446049250313e-16 * order;
  double worst = 0.0;
  for (std::size_t k = 0; k <= n / 2; ++k) {
    const Complex binA = Packed(ya.data(), n, k), binB = Packed(yb.data(), n, k);
    const double sum = static_cast<double>(binA.re + binB.im) * inverseN;
    worst = std::fmax(worst, std::fabs(sum - x[k]));
    if (k != 0 && k != n / 2) {
      const double difference = static_cast<double>(binA.re - binB.im) * inverseN;
      worst = std::fmax(worst, std::fabs(difference - x[n - k]));
    }
  }
  EXPECT_LT(worst, bound) << "order " << order;
}

INSTANTIATE_TEST_SUITE_P(Orders1To18, FftRoundTrip, ::testing::Range(1, 19));

TEST(FftLayout, TinyTransformsAreWrittenOut) {
  // N = 1: X0; N = 2: X0, X1; N = 4: X0, Re X1, Im X1, X2.
  struct Case {
    int order;
    std::vector<double> x;
    std::vector<double> want;
  };
  const Case cases[] = {
      {0, {3.5}, {3.5}},
      {1, {3, 5}, {8, -2}},
      {2, {1, 2, 3, 4}, {10, -2, 2, -2}},
      {3, {1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SpecOwner owner(c.order, 8);
    std::vector<double> y(c.x.size(), -99.0);
    ASSERT_EQ(trivo::FftForwardReal(c.x.data(), y.data(), owner.spec, nullptr), trivo::kStatusOk);
    EXPECT_EQ(y, c.want) << "order " << c.order;
  }
}

TEST(FftScaling, EachFlagDividesTheForwardTransformAsStated) {
  struct Case {
    int flag;
    double (*scale)(double n);
  };
  const Case cases[] = {
      {1, [](double n) { return 1.0 / n; }},
      {2, [](double) { return 1.0; }},
      {4, [](double n) { return 1.0 / std::sqrt(n); }},
      {8, [](double) { return 1.0; }},
  };
  for (int order : {0, 1, 2, 3, 6, 11}) {
    const std::size_t n = std::size_t{1} << order;
    const std::vector<double> x = PseudoRandom(n, 5u);
    SpecOwner unscaled(order, 8);
    std::vector<double> reference(n);
    ASSERT_EQ(trivo::FftForwardReal(x.data(), reference.data(), unscaled.spec, nullptr), trivo::kStatusOk);
    for (const Case& c : cases) {
      SpecOwner owner(order, c.flag);
      std::vector<double> y(n);
      ASSERT_EQ(trivo::FftForwardReal(x.data(), y.data(), owner.spec, nullptr), trivo::kStatusOk);
      const double s = c.scale(static_cast<double>(n));
      for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(y[i], reference[i] * s, 1e-14 * (1.0 + std::fabs(reference[i] * s)))
            << "order " << order << " flag " << c.flag << " slot " << i;
      }
    }
  }
}

TEST(FftScaling, UnitImpulseOf8192WithFlag2GivesOnesAndZeros) {
  const std::size_t n = 8192;
  std::vector<double> x(n, 0.0);
  x[0] = 1.0;
  SpecOwner owner(13, 2);
  std::vector<std::uint8_t> buffer = owner.Buffer();
  std::vector<double> y(n, -1.0);
  ASSERT_EQ(trivo::FftForwardReal(x.data(), y.data(), owner.spec, buffer.data()), trivo::kStatusOk);
  EXPECT_EQ(y[0], 1.0);
  EXPECT_EQ(y[n - 1], 1.0);
  for (std::size_t k = 1; k < n / 2; ++k) {
    ASSERT_EQ(y[2 * k - 1], 1.0) << "Re X[" << k << "]";
    ASSERT_EQ(y[2 * k], 0.0) << "Im X[" << k << "]";
  }
}

TEST(FftPaths, InPlaceNullBufferAndMisalignedBufferGiveTheSameBytes) {
  for (int order = 0; order <= 14; ++order) {
    const std::size_t n = std::size_t{1} << order;
    const std::vector<double> x = PseudoRandom(n, 99u + static_cast<std::uint32_t>(order));
    SpecOwner owner(order, 1);
    int bytes = -1;
    ASSERT_EQ(trivo::FftGetBufferSize(owner.spec, &bytes), trivo::kStatusOk);
    ASSERT_GE(bytes, 0);

    std::vector<double> outOfPlace(n);
    ASSERT_EQ(trivo::FftForwardReal(x.data(), outOfPlace.data(), owner.spec, nullptr), trivo::kStatusOk);

    // A buffer of exactly the reported size, starting at an odd address, with
    // guard bytes after it.
    const std::size_t guard = 32;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(bytes) + 1 + guard, 0xA5);
    std::uint8_t* buffer = bytes == 0 ? nullptr : raw.data() + 1;
    GuardedArray inPlace(n);
    for (std::size_t i = 0; i < n; ++i) inPlace[i] = x[i];
    ASSERT_EQ(trivo::FftForwardRealInPlace(inPlace.data(), owner.spec, buffer), trivo::kStatusOk);
    EXPECT_TRUE(SameBytes(inPlace.data(), outOfPlace.data(), n)) << "order " << order;
    EXPECT_TRUE(inPlace.GuardsIntact());
    for (std::size_t i = static_cast<std::size_t>(bytes) + 1; i < raw.size(); ++i) {
      ASSERT_EQ(raw[i], 0xA5) << "work buffer overrun at order " << order;
    }

    // The same buffer again, out of place: the transform keeps no state.
    std::vector<double> again(n);
    ASSERT_EQ(trivo::FftForwardReal(x.data(), again.data(), owner.spec, buffer), trivo::kStatusOk);
    EXPECT_TRUE(SameBytes(again.data(), outOfPlace.data(), n)) << "order " << order;
  }
}

}  // namespace

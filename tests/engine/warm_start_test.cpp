// The warm start of an incoming filter: the input history as a ring, how long
// a cascade needs to forget its start, and the state it reaches.
#include "engine/warm_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace trivo {
namespace {

std::vector<double> Counting(int from, int n) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = std::sin(0.001 * (from + i)) + 0.01 * ((from + i) % 7);
  return x;
}

SectionCascade OneSection(double b0, double b1, double b2, double a1, double a2) {
  SectionCascade c;
  c.count = 1;
  c.sections[0] = {b0, b1, b2, a1, a2};
  return c;
}

TEST(WarmStart, StateIsTheFilterRunFromRestOverTheNewestInput) {
  std::vector<double> ring(kWarmStartHistory, 0.0);
  InputHistory history{ring.data(), 0};
  // Pieces that wrap the ring several times, one longer than the ring.
  std::vector<double> all;
  int at = 0;
  for (int n : {1000, 7000, 9000, 20000, 333, 5}) {
    const std::vector<double> x = Counting(at, n);
    AppendInput(history, x.data(), n);
    all.insert(all.end(), x.begin(), x.end());
    at += n;
  }
  SectionCascade cascade = OneSection(0.2, 0.1, 0.05, -1.2, 0.5);
  cascade.count = 2;
  cascade.sections[1] = {0.5, -0.5, 0.0, -0.9, 0.0};
  for (int length : {1, 300, kWarmStartHistory}) {
    SCOPED_TRACE(length);
    CascadeMemory warmed;
    WarmStart(cascade, history, length, warmed);
    std::vector<double> tail(all.end() - length, all.end());
    CascadeMemory expected;
    CascadeFilterInPlace(tail.data(), length, cascade, expected);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(warmed.d0[k], expected.d0[k]) << k;
      EXPECT_EQ(warmed.d1[k], expected.d1[k]) << k;
    }
  }
}

TEST(WarmStart, StateEqualsTheCascadeRunForEverySectionCount) {
  std::vector<double> ring(kWarmStartHistory, 0.0);
  InputHistory history{ring.data(), 0};
  const std::vector<double> x = Counting(5, 3000);
  AppendInput(history, x.data(), 3000);
  SectionCascade cascade;
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    const double r = 0.5 + 0.06 * k;  // a stable pair, each section its own
    cascade.sections[k] = {0.1 + 0.01 * k, -0.05 * k, 0.02, -2 * r * std::cos(0.3 + 0.2 * k), r * r};
  }
  for (int count = 1; count <= kMaxCascadeSections; ++count) {
    SCOPED_TRACE(count);
    cascade.count = count;
    CascadeMemory warmed, expected;
    WarmStart(cascade, history, 2999, warmed);
    std::vector<double> tail(x.end() - 2999, x.end());
    CascadeFilterInPlace(tail.data(), 2999, cascade, expected);
    for (int k = 0; k < kMaxCascadeSections; ++k) {
      EXPECT_EQ(warmed.d0[k], expected.d0[k]) << k;
      EXPECT_EQ(warmed.d1[k], expected.d1[k]) << k;
    }
  }
}

TEST(WarmStart, LengthIsWhatTheSlowestPoleNeedsToForget) {
  EXPECT_EQ(WarmStartLength(SectionCascade{}), 0);
  // A real pole at 0.9 and a complex pair of radius 0.95 (a2 = 0.9025).
  for (const SectionCascade& c : {OneSection(1, 0, 0, -0.9, 0), OneSection(1, 0, 0, -1.5, 0.9025)}) {
    const double r = c.sections[0].a2 > 0 ? 0.95 : 0.9;
    const int n = WarmStartLength(c);
    // n r^n, the decay of a double pole, is below 1e-6 there and not long before.
    EXPECT_LE(n * std::pow(r, n), 1e-6) << r;
    EXPECT_GT((n - 20) * std::pow(r, n - 20), 1e-6) << r;
  }
  // The slowest section decides; a pole at 1 Hz of 48 kHz needs the whole history.
  SectionCascade slow = OneSection(1, 0, 0, -0.9, 0);
  slow.count = 2;
  slow.sections[1] = {1, 0, 0, -std::exp(-2 * M_PI / 48000), 0};
  EXPECT_EQ(WarmStartLength(slow), kWarmStartHistory);
}

}  // namespace
}  // namespace trivo
